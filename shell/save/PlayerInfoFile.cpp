/*
 * Converts one player record to and from a serialized object graph and passes the bytes through
 * SaveFile. encode describes the class, adds a single root object and lets the writer produce the
 * stream. decode checks the root's class and then the kind of each member before it sets a value,
 * so a refused stream carries only an error text.
 */
#include "shell/save/PlayerInfoFile.h"

#include "platform/storage/NrbfReader.h"
#include "platform/storage/NrbfWriter.h"

namespace shell {
namespace {

namespace nrbf = engine::nrbf;

// The library's id in the stream, which the class layout refers to. The root object has id 1, so
// the two stay distinct.
constexpr std::int32_t kLibrary = 2;

}  // namespace

std::vector<std::uint8_t> PlayerInfoFile::encode(const PlayerData& record) {
    nrbf::Document doc;
    doc.rootId = 1;
    doc.libraries[kLibrary] = SaveFile::libraryName();
    nrbf::ClassLayout layout;
    layout.name = "PlayerData";
    layout.libraryId = kLibrary;
    layout.memberNames = {"health", "level"};
    layout.memberTypes = {nrbf::MemberType::ofPrimitive(nrbf::PrimitiveType::Single),
                          nrbf::MemberType::ofPrimitive(nrbf::PrimitiveType::Int32)};
    doc.layouts.push_back(std::move(layout));
    // The leading 0 is the index of the layout pushed just above. The values must stand in the
    // order of memberNames, health before level, because nothing but position ties a value to its
    // name here.
    doc.objects[1] = nrbf::ClassObject{
        0, {nrbf::Primitive::single(record.health), nrbf::Primitive::int32(record.level)}};
    return nrbf::Writer::write(doc).bytes;
}

LoadResult<PlayerData> PlayerInfoFile::decode(std::span<const std::uint8_t> bytes) {
    LoadResult<PlayerData> result;
    nrbf::ReadResult read = nrbf::Reader::read(bytes);
    if (!read.document) {
        result.error = read.error;
        return result;
    }
    const nrbf::Document& doc = *read.document;
    const nrbf::ClassObject* root = doc.findClass(doc.rootId);
    // A class marked as the runtime's own is refused even if its name matches. The library name is
    // not compared, so records from a differently named library still load.
    if (root == nullptr || doc.layoutOf(*root).systemClass ||
        doc.layoutOf(*root).name != "PlayerData") {
        result.error = "the root object is not a PlayerData";
        return result;
    }
    const nrbf::MemberValue* health = doc.member(*root, "health");
    const nrbf::MemberValue* level = doc.member(*root, "level");
    // A missing member and one that holds something other than a primitive both end up as a null
    // pointer, so the single test below covers both.
    const auto* healthValue = health ? std::get_if<nrbf::Primitive>(health) : nullptr;
    const auto* levelValue = level ? std::get_if<nrbf::Primitive>(level) : nullptr;
    if (healthValue == nullptr || !healthValue->asSingle()) {
        result.error = "PlayerData.health is missing or not a Single";
        return result;
    }
    if (levelValue == nullptr || !levelValue->asInt32()) {
        result.error = "PlayerData.level is missing or not an Int32";
        return result;
    }
    result.value = PlayerData{*healthValue->asSingle(), *levelValue->asInt32()};
    return result;
}

bool PlayerInfoFile::save(const std::string& path, const PlayerData& record) {
    return SaveFile::write(path, encode(record));
}

LoadResult<PlayerData> PlayerInfoFile::load(const std::string& path) {
    return SaveFile::load<PlayerData>(path, "player record",
                                      [](const auto& bytes) { return decode(bytes); });
}

}  // namespace shell
