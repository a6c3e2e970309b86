/*
 * Checks how the player record and the sticker list are turned into .NET binary streams (MS-NRBF)
 * and back, first in memory and then on disk. Fixture files fix the exact bytes, and the other
 * tests cover list growth, extreme values and streams that must be refused. Refused streams are
 * made by parsing a good one, changing the parsed document and writing it again. On disk a load
 * has three outcomes to tell apart: a value, a missing file and a damaged file.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/NrbfReader.h"
#include "platform/storage/NrbfWriter.h"
#include "shell/save/PlayerInfoFile.h"
#include "shell/save/StickerFile.h"
#include "tests/testkit/TempFolder.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
namespace nrbf = engine::nrbf;
using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened gives an empty vector, not an error, which is why callers check for
// empty before they compare.
Bytes fixture(const std::string& name) {
    std::ifstream in(std::string(LG_SOURCE_DIR) + "/tests/fixtures/nrbf/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets the first field to 0, as the fixtures have it; the round trip test builds a Sticker by hand
// to give it another value.
Sticker sticker(float x, float y, float z, std::optional<std::string> name) {
    return Sticker{0, x, y, z, std::move(name)};
}

// The values the .NET serializer was given for the fixtures.
StickerData fiveStickers() {
    // Order and values must stay as they are, since the encoded list is compared byte for byte
    // with stickers-5.dat. "star" and "cat" each come twice and the second sticker has no name, so
    // repeated and absent names are both covered.
    return {{sticker(1.5f, -2, 0, "star"), sticker(0.1f, 3.25f, -1, std::nullopt),
             sticker(-4.5f, -3.3f, 0, "cat"), sticker(2.5f, 1, 10, "star"),
             sticker(100.125f, -0.5f, 0, "cat")}};
}

TEST(SaveFilesTest, WritesExactlyWhatTheDotNetSerializerWritesAndReadsItBack) {
    const Bytes player = fixture("player.dat");
    ASSERT_FALSE(player.empty());
    // Encoding and decoding are each held against the fixture, so a mistake made the same way in
    // both can't cancel out.
    EXPECT_EQ(PlayerInfoFile::encode({3.5f, 7}), player);
    auto decoded = PlayerInfoFile::decode(player);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(*decoded.value, (PlayerData{3.5f, 7}));

    // 0, 1 and 5 stickers: list capacity 0, 4 and 8 with the free slots as null records, the
    // later stickers as ClassWithId, an absent name, repeated names written once and referred to.
    const std::pair<const char*, StickerData> lists[] = {
        {"stickers-0.dat", StickerData{}},
        {"stickers-1.dat", StickerData{{sticker(1.5f, -2, 0, "star")}}},
        {"stickers-5.dat", fiveStickers()},
    };
    for (const auto& [name, record] : lists) {
        SCOPED_TRACE(name);
        const Bytes bytes = fixture(name);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(StickerFile::encode(record), bytes);
        auto stickers = StickerFile::decode(bytes);
        ASSERT_TRUE(stickers) << stickers.error;
        EXPECT_EQ(*stickers.value, record);
    }

    // A sticker list object without a list reads as no stickers.
    auto noList = StickerFile::decode(fixture("stickers-nolist.dat"));
    ASSERT_TRUE(noList) << noList.error;
    EXPECT_TRUE(noList.value->stickerList.empty());
}

TEST(SaveFilesTest, ListKeepsTheCapacityAndChangeCountOfOneAddPerSticker) {
    // Pairs of count and capacity. The first add makes room for 4 and a full list doubles, so 5
    // stickers need 8 slots, 9 need 16, and 300 pass 256 and need 512.
    const std::pair<std::int32_t, std::int32_t> growth[] = {{0, 0}, {1, 4},  {4, 4},    {5, 8},
                                                            {8, 8}, {9, 16}, {300, 512}};
    for (const auto& [count, capacity] : growth) {
        SCOPED_TRACE(count);
        EXPECT_EQ(StickerFile::listCapacity(count), capacity);
        StickerData record;
        // Default stickers are enough here, as only their number matters.
        record.stickerList.resize(static_cast<std::size_t>(count));
        auto read = nrbf::Reader::read(StickerFile::encode(record));
        ASSERT_TRUE(read.document) << read.error;
        const nrbf::Document& doc = *read.document;
        // Object 1 is the sticker record at the root; its stickerList member leads to the list
        // object, whose _items refers to the array. The array's length is the capacity, while
        // _size and _version both equal the count, one for each add.
        const nrbf::ClassObject* list = doc.classAt(*doc.member(*doc.findClass(1), "stickerList"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(std::get<nrbf::Primitive>(*doc.member(*list, "_size")).asInt32(), count);
        EXPECT_EQ(std::get<nrbf::Primitive>(*doc.member(*list, "_version")).asInt32(), count);
        const auto& items = std::get<nrbf::Ref>(*doc.member(*list, "_items"));
        EXPECT_EQ(doc.findArray(items.id)->length, capacity);
    }
}

TEST(SaveFilesTest, RoundTripKeepsEveryValue) {
    // The values sit at the edges: negative zero, the smallest and largest float, an empty name
    // next to an absent one, and names outside ASCII. The 200 character name is over 127 bytes, so
    // its length prefix takes two bytes instead of one.
    StickerData record{{
        Sticker{7, -0.0f, std::numeric_limits<float>::denorm_min(),
                std::numeric_limits<float>::max(), ""},
        sticker(1, 2, 3, std::string(200, 'x')),
        sticker(4, 5, 6, "\xc3\xa9t\xc3\xa9"),
        sticker(7, 8, 9, std::nullopt),
        sticker(10, 11, 12, ""),
    }};
    auto stickers = StickerFile::decode(StickerFile::encode(record));
    ASSERT_TRUE(stickers) << stickers.error;
    EXPECT_EQ(*stickers.value, record);
    // -0.0f compares equal to 0.0f, so the comparison above can't notice a lost sign.
    EXPECT_TRUE(std::signbit(stickers.value->stickerList[0].locationX));

    for (const PlayerData& p : {PlayerData{-0.25f, std::numeric_limits<std::int32_t>::min()},
                                PlayerData{1e30f, std::numeric_limits<std::int32_t>::max()}}) {
        auto player = PlayerInfoFile::decode(PlayerInfoFile::encode(p));
        ASSERT_TRUE(player) << player.error;
        EXPECT_EQ(*player.value, p);
    }
}

// Streams that are well-formed MS-NRBF but not a record of ours, made by changing a document
// of a good stream.
Bytes changed(const Bytes& good, const std::function<void(nrbf::Document&)>& change) {
    // The change is made on the parsed document and not on raw bytes, so the writer lays out the
    // stream anew and the refusal comes from the record checks, not from the parser.
    auto read = nrbf::Reader::read(good);
    EXPECT_TRUE(read.document);
    change(*read.document);
    auto written = nrbf::Writer::write(*read.document);
    EXPECT_TRUE(written.ok()) << written.error;
    return written.bytes;
}

// Returns a reference into the document, so callers edit it in place. The id must belong to a
// class object: std::get throws for another kind, such as the array with id 4.
nrbf::ClassObject& object(nrbf::Document& doc, std::int32_t id) {
    return std::get<nrbf::ClassObject>(doc.objects.at(id));
}

TEST(SaveFilesTest, RefusesStreamsThatAreNotItsRecord) {
    const Bytes player = PlayerInfoFile::encode({1, 2});
    // Two stickers get an array of 4 slots, the last two null. A size of 5 below therefore exceeds
    // the array, while a size of 3 fits but takes in a null slot.
    const Bytes two = StickerFile::encode({{sticker(1, 2, 3, "a"), sticker(4, 5, 6, "b")}});
    // Ids in `two`: 1 StickerData, 3 list, 4 array, 5 and 6 stickers, 7 and 8 names.
    const struct {
        const char* what;
        Bytes bytes;
        // Chooses the decoder, not what the bytes hold: "sticker list as player" has sticker bytes
        // and true here.
        bool player;
        const char* error;
    } cases[] = {
        {"truncated", Bytes(player.begin(), player.end() - 1), true, "at byte"},
        {"sticker list as player", two, true, "not a PlayerData"},
        {"player as sticker list", player, false, "not a StickerData"},
        {"health as Int32",
         changed(player,
                 [](nrbf::Document& d) {
                     // The declared type and the stored value change together, so the stream stays
                     // consistent and only the record's own check can object.
                     d.layouts[0].memberTypes[0].primitive = nrbf::PrimitiveType::Int32;
                     object(d, 1).values[0] = nrbf::Primitive::int32(1);
                 }),
         true, "health"},
        {"no level",
         changed(player, [](nrbf::Document& d) { d.layouts[0].memberNames[1] = "lvl"; }), true,
         "level"},
        {"size beyond capacity",
         changed(two,
                 [](nrbf::Document& d) { object(d, 3).values[1] = nrbf::Primitive::int32(5); }),
         false, "does not fit"},
        {"negative size",
         changed(two,
                 [](nrbf::Document& d) { object(d, 3).values[1] = nrbf::Primitive::int32(-1); }),
         false, "does not fit"},
        {"null sticker",
         changed(two,
                 [](nrbf::Document& d) { object(d, 3).values[1] = nrbf::Primitive::int32(3); }),
         false, "null sticker"},
        {"string as sticker",
         changed(two,
                 [](nrbf::Document& d) {
                     // Points the second slot at object 8, a name. The message counts stickers
                     // from 1, so index 1 is reported as sticker 2.
                     std::get<nrbf::ArrayObject>(d.objects.at(4)).items[1].second = nrbf::Ref{8};
                 }),
         false, "sticker 2 is not a Sticker"},
        {"object as name",
         changed(two, [](nrbf::Document& d) { object(d, 6).values[4] = nrbf::Ref{5}; }), false,
         "name that is not a string"},
        {"other list class",
         changed(two,
                 [](nrbf::Document& d) {
                     // Only the class name changes and the members stay, so the refusal has to
                     // come from the name.
                     d.layouts[1].name = "System.Collections.Generic.List`1[[System.String]]";
                 }),
         false, "not a list of Sticker"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A refusal must do both: say why, with the expected words somewhere in the message, and
        // hand back no value.
        std::string error =
            c.player ? PlayerInfoFile::decode(c.bytes).error : StickerFile::decode(c.bytes).error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(c.player ? PlayerInfoFile::decode(c.bytes).value.has_value()
                              : StickerFile::decode(c.bytes).value.has_value());
    }
}

class SaveFilesOnDiskTest : public ::testing::Test {
  protected:
    testkit::TempFolder temp_;
    // Built from temp_, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::string dir_ = temp_.withSlash();
};

TEST_F(SaveFilesOnDiskTest, SaveReplacesTheFileAndLoadReadsItBack) {
    const std::string players = dir_ + std::string(kPlayerInfoFileName);
    const std::string stickers = dir_ + std::string(kStickerFileName);
    // Capturing starts before the first load, so the empty log below shows that a missing file is
    // not reported as a problem.
    engine::LogCapture log;
    auto missing = StickerFile::load(stickers);
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(missing.value);
    EXPECT_TRUE(missing.error.empty());
    EXPECT_TRUE(PlayerInfoFile::load(players).missing);
    EXPECT_TRUE(log.lines().empty());

    ASSERT_TRUE(PlayerInfoFile::save(players, {2.5f, 4}));
    EXPECT_EQ(*PlayerInfoFile::load(players).value, (PlayerData{2.5f, 4}));

    // Saving a shorter list over a longer one leaves nothing of the old stream behind.
    ASSERT_TRUE(StickerFile::save(stickers, fiveStickers()));
    const StickerData one{{sticker(1, 2, 3, "only")}};
    ASSERT_TRUE(StickerFile::save(stickers, one));
    EXPECT_EQ(fs::file_size(stickers), StickerFile::encode(one).size());
    EXPECT_EQ(*StickerFile::load(stickers).value, one);

    // The folders don't exist and saving doesn't create them, so it returns false and logs the
    // failure.
    EXPECT_FALSE(StickerFile::save(dir_ + "no/such/folder/sticker.dat", one));
    EXPECT_TRUE(log.contains("save file not written"));
}

TEST_F(SaveFilesOnDiskTest, DamagedFileIsLoggedAndGivesNoValue) {
    const std::string path = dir_ + std::string(kStickerFileName);
    Bytes bytes = StickerFile::encode(fiveStickers());
    // Half a stream still begins like a real one but breaks off in the middle.
    bytes.resize(bytes.size() / 2);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before load opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    engine::LogCapture log;
    auto result = StickerFile::load(path);
    EXPECT_FALSE(result.value);
    // The file is there, so it must not count as missing; a caller could otherwise take damaged
    // data for a first start.
    EXPECT_FALSE(result.missing);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(log.contains("sticker list not read"));
}

}  // namespace
}  // namespace shell
