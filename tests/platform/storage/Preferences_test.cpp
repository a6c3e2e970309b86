#include "platform/storage/Preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "tests/platform/storage/CutWrites.h"
#include "tests/testkit/FileSizeLimit.h"
#include "tests/testkit/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = temp_.path().string();
        Preferences::open(dir_);
    }
    void TearDown() override { Preferences::close(); }
    testkit::TempFolder temp_;

    std::string file() const { return (fs::path(dir_) / Preferences::kFileName).string(); }
    void writeFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    std::string dir_;
};

TEST_F(PreferencesTest, ValuesSurviveReopeningWithTheirTypes) {
    Preferences::setInt("music", 2);
    Preferences::setInt("numberOfStickers", std::numeric_limits<int>::min());
    Preferences::setFloat("savedSticker1x", 0.1f);
    Preferences::setFloat("savedSticker1y", -3.3f);
    Preferences::setFloat("odd", std::numeric_limits<float>::infinity());
    Preferences::setString("jsonversion", "v\"7\"\n\xc3\xa9");
    Preferences::setInt("gone", 5);
    Preferences::deleteKey("gone");
    Preferences::setFloat("retyped", 1.5f);
    Preferences::setInt("retyped", 3);

    Preferences::open(dir_);

    EXPECT_EQ(Preferences::getInt("music"), 2);
    EXPECT_EQ(Preferences::getInt("numberOfStickers"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::getFloat("savedSticker1x"), 0.1f);
    EXPECT_EQ(Preferences::getFloat("savedSticker1y"), -3.3f);
    EXPECT_TRUE(std::isinf(Preferences::getFloat("odd")));
    EXPECT_EQ(Preferences::getString("jsonversion"), "v\"7\"\n\xc3\xa9");
    EXPECT_FALSE(Preferences::hasKey("gone"));
    EXPECT_EQ(Preferences::getInt("retyped"), 3);
    // Absent keys and keys of another type read as the fallback.
    EXPECT_EQ(Preferences::getInt("absent"), 0);
    EXPECT_EQ(Preferences::getFloat("absent"), 0.0f);
    EXPECT_EQ(Preferences::getString("absent"), "");
    EXPECT_EQ(Preferences::getInt("absent", 1), 1);
    EXPECT_EQ(Preferences::getFloat("music", 9.5f), 9.5f);
    EXPECT_EQ(Preferences::getString("music", "x"), "x");

    Preferences::deleteAll();
    Preferences::open(dir_);
    EXPECT_FALSE(Preferences::hasKey("music"));
}

TEST_F(PreferencesTest, InterruptedOrFailedWriteKeepsTheOldValues) {
    Preferences::setInt("music", 1);

    // A crash mid-write leaves half a temporary file; the stored file is untouched.
    writeFile(file() + ".tmp-Ab12Cd", "{\"format\": 1, \"values\": {\"music\": {\"int\"");
    Preferences::open(dir_);
    EXPECT_EQ(Preferences::getInt("music"), 1);

    // A write that cannot complete (here the disk fills up) is logged and leaves the stored file
    // as it was.
    {
        testkit::FileSizeLimit full(10);
        LogCapture log;
        Preferences::setInt("music", 2);
        EXPECT_TRUE(log.contains("preferences not saved"));
    }
    EXPECT_EQ(Preferences::getInt("music"), 2);  // the running game keeps its value
    Preferences::open(dir_);
    EXPECT_EQ(Preferences::getInt("music"), 1);

    Preferences::setInt("music", 2);
    Preferences::open(dir_);
    EXPECT_EQ(Preferences::getInt("music"), 2);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Keys that belong together are written at once: the file holds all of a batch or none of it.
TEST_F(PreferencesTest, ABatchIsOneWriteThatStoresAllOfItOrNothing) {
    Preferences::setInt("numberOfStickers", 1);
    Preferences::setInt("stale", 1);
    const auto batch = [] {
        Preferences::Batch b;
        b.setInt("numberOfStickers", 2)
            .setInt("savedStickerListNumber2", 3)
            .setFloat("savedSticker2x", 1.5f)
            .setString("note", "two")
            .deleteKey("stale")
            .deleteKey("absent");
        return b;
    };
    const auto expectStored = [](bool whole) {
        EXPECT_EQ(Preferences::getInt("numberOfStickers"), whole ? 2 : 1);
        EXPECT_EQ(Preferences::hasKey("savedStickerListNumber2"), whole);
        EXPECT_EQ(Preferences::hasKey("savedSticker2x"), whole);
        EXPECT_EQ(Preferences::hasKey("note"), whole);
        EXPECT_EQ(Preferences::hasKey("stale"), !whole);
    };
    {
        // Cut short, or on a full disk: the running game has the new values, the file none.
        for (const bool crash : {true, false}) {
            SCOPED_TRACE(crash ? "cut short" : "full disk");
            testkit::CutWrites cut(crash ? 0 : INT_MAX);
            testkit::FileSizeLimit full(crash ? 1 << 20 : 10);
            EXPECT_FALSE(batch().commit());
            EXPECT_EQ(cut.writes(), crash ? 1 : 0);  // the full disk stops it before its rename
            expectStored(true);
            Preferences::open(dir_);
            expectStored(false);
        }
    }
    testkit::CutWrites count;
    EXPECT_TRUE(batch().commit());
    EXPECT_EQ(count.writes(), 1);
    Preferences::open(dir_);
    expectStored(true);
    // One that changes nothing writes nothing.
    EXPECT_TRUE(Preferences::Batch().deleteKey("absent").commit());
    EXPECT_TRUE(Preferences::Batch().commit());
    EXPECT_EQ(count.writes(), 1);
    // A single change is reported as the write went.
    EXPECT_TRUE(Preferences::setInt("music", 2));
    {
        testkit::FileSizeLimit full(10);
        EXPECT_FALSE(Preferences::setInt("music", 1));
        EXPECT_FALSE(Preferences::deleteKey("music"));
        EXPECT_FALSE(Preferences::deleteAll());
    }
    // A damaged file that cannot be kept aside (every name for it taken by a folder) is not
    // replaced: no write of this run is reported as stored.
    writeFile(file(), "damaged");
    fs::create_directories(file() + ".damaged/x");
    for (int n = 2; n <= 9; ++n)
        fs::create_directories(file() + ".damaged-" + std::to_string(n) + "/x");
    Preferences::open(dir_);
    EXPECT_FALSE(Preferences::setInt("music", 1));
    EXPECT_FALSE(batch().commit());
    EXPECT_EQ(Preferences::getInt("music"), 1);
    EXPECT_EQ(readFile(file()), "damaged");
}

TEST_F(PreferencesTest, AFileThatIsNoPreferenceFileIsKeptAsideBeforeTheNextWrite) {
    const std::string cases[] = {
        "",
        "{\"format\": 1, \"values\": {\"music\": {\"int\": 1}",
        "\x01\xff\x02garbage",
        "{\"format\": 1, \xff\"values\": {\"music\": {\"int\": 1}}}",
        "{\"format\": 1, \"values\": {\"music\": {\"string\": \"open\xff}}}",
        "[1, 2, 3]",
        "{\"format\": \"1\", \"values\": {}}",
        "{\"format\": 2, \"values\": {\"music\": {\"int\": 1}}}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
        writeFile(file(), text);
        LogCapture log;
        Preferences::open(dir_);
        EXPECT_TRUE(log.contains("preferences damaged"));
        EXPECT_FALSE(Preferences::hasKey("music"));

        // The store goes on working; the damaged file is still there, under another name.
        Preferences::setInt("music", 7);
        EXPECT_EQ(readFile(file() + ".damaged"), text);
        Preferences::open(dir_);
        EXPECT_EQ(Preferences::getInt("music"), 7);
    }
}

TEST_F(PreferencesTest, EveryDamagedFileKeptAsideHasANameOfItsOwn) {
    for (const char* text : {"first", "second", "third"}) {
        writeFile(file(), text);
        Preferences::open(dir_);
        Preferences::setInt("music", 1);
    }
    EXPECT_EQ(readFile(file() + ".damaged"), "first");
    EXPECT_EQ(readFile(file() + ".damaged-2"), "second");
    EXPECT_EQ(readFile(file() + ".damaged-3"), "third");
}

TEST_F(PreferencesTest, ADamagedEntryIsSkippedAndTheOthersKept) {
    const std::string bad[] = {
        "{\"int\": 4294967297}",
        "{\"int\": 18446744073709551615}",
        "{\"int\": \"1\"}",
        "{\"float\": 1e300}",
        "{\"float\": 1, \"int\": 1}",
        "{\"blob\": 1}",
        "7",
        // Bytes that are not UTF-8 text, in the value or in a key, cost only their entry.
        "{\"string\": \"caf\xe9\"}",
        "{\"string\": \"\xc0\xaf\"}",
        "{\"string\": \"\xed\xa0\x80\"}",
        "{\"string\": \"tab\there\"}",
        "{\"str\xffing\": \"ok\"}",
    };
    for (const std::string& entry : bad) {
        SCOPED_TRACE(entry);
        writeFile(file(), "{\"format\": 1, \"values\": {\"music\": {\"int\": 2}, \"x\": " + entry +
                              ", \"savedSticker0x\": {\"float\": 1.5}}}");
        LogCapture log;
        Preferences::open(dir_);
        EXPECT_TRUE(log.contains("skipped a damaged entry"));
        EXPECT_FALSE(Preferences::hasKey("x"));
        EXPECT_EQ(Preferences::getInt("music"), 2);
        EXPECT_FLOAT_EQ(Preferences::getFloat("savedSticker0x"), 1.5f);

        // The next write keeps them.
        Preferences::setString("y", "z");
        Preferences::open(dir_);
        EXPECT_EQ(Preferences::getInt("music"), 2);
        EXPECT_EQ(Preferences::getString("y"), "z");
        EXPECT_FALSE(fs::exists(file() + ".damaged"));
    }
}

TEST_F(PreferencesTest, AKeyThatIsNotUtf8TextCostsOnlyItsEntry) {
    writeFile(file(),
              "{\"format\": 1, \"values\": {\"jsonversion\": {\"string\": \"v1\"}, "
              "\"list\xff\": [{\"x\": \"\xfe\"}, {}], \"music\": {\"int\": 2}, "
              "\"bad\\\"\xff\": {\"int\": 5}}}");
    LogCapture log;
    Preferences::open(dir_);
    EXPECT_TRUE(log.contains("skipped a damaged entry"));
    EXPECT_FALSE(log.contains("preferences damaged"));
    EXPECT_EQ(Preferences::getString("jsonversion"), "v1");
    EXPECT_EQ(Preferences::getInt("music"), 2);
    // The entries under a bad key are gone, not kept under another name.
    EXPECT_FALSE(Preferences::hasKey(""));
    EXPECT_FALSE(Preferences::hasKey("bad\""));
    Preferences::setInt("music", 1);
    Preferences::open(dir_);
    EXPECT_EQ(Preferences::getString("jsonversion"), "v1");
    EXPECT_EQ(Preferences::getInt("music"), 1);
    EXPECT_FALSE(fs::exists(file() + ".damaged"));
}

}  // namespace
}  // namespace engine
