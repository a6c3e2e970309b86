// nrbf-tool: looks into and writes the game's save files.
//
//   nrbf-tool dump FILE                        records of an MS-NRBF stream, then the values of
//                                              a player record or a sticker list
//   nrbf-tool write-player HEALTH LEVEL FILE   writes a player record ("playerInfo.dat")
//   nrbf-tool write-stickers FILE [X,Y,Z,NAME]...
//                                              writes a sticker list ("sticker.dat"), one
//                                              argument per sticker; an empty NAME is absent
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/NrbfReader.h"
#include "shell/save/PlayerInfoFile.h"
#include "shell/save/StickerFile.h"

namespace {

// Gives exit status 2 for a command line that cannot be understood, where failure() gives 1, so a
// calling script can tell the two apart.
int usage() {
    std::fputs(
        "usage: nrbf-tool dump FILE\n"
        "       nrbf-tool write-player HEALTH LEVEL FILE\n"
        "       nrbf-tool write-stickers FILE [X,Y,Z,NAME]...\n",
        stderr);
    return 2;
}

// Prints one line to stderr and hands back exit status 1, so a command can end with `return
// failure(...)` and main passes that on.
int failure(const std::string& message) {
    std::fprintf(stderr, "nrbf-tool: %s\n", message.c_str());
    return 1;
}

// Accepts the text only if the whole of it is one finite number; `out` keeps its old value on
// refusal.
bool parseFloat(const std::string& text, float& out) {
    // Needed because strtof on empty text leaves `end` at the terminating zero, which would pass
    // the check below as a valid 0.
    if (text.empty()) return false;
    // strtof sets errno on a range error but does not clear it on success, so a value left from an
    // earlier call would refuse a good number.
    errno = 0;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // "1.5x" stops at the x and "abc" stops at its first letter, so both are refused here. "inf"
    // and "nan" parse to the end without a range error, which is why isfinite is asked as well.
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Same contract as parseFloat, for decimal whole numbers that fit 32 bits.
bool parseInt(const std::string& text, std::int32_t& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    // Read into the wider type so that the limits can be compared before narrowing: 2147483648
    // parses here and is then refused, instead of changing value in the cast.
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    out = static_cast<std::int32_t>(v);
    return true;
}

std::string number(float f) {
    char buf[32];
    // Nine significant digits are enough to tell any two floats apart, so the printed text reads
    // back as the same value; 0.1f shows as 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
    return buf;
}

int dump(const std::string& path) {
    auto file = shell::SaveFile::read(path);
    if (!file.value) return failure(file.missing ? path + ": no such file" : file.error);
    const std::vector<std::uint8_t>& bytes = *file.value;

    std::vector<std::string> records;
    engine::nrbf::ReadResult read = engine::nrbf::Reader::read(bytes, &records);
    // Printed before the result is checked, so whatever the reader logged is shown even when it
    // refuses the stream.
    for (const auto& line : records) std::printf("%s\n", line.c_str());
    if (!read.document) return failure(path + ": " + read.error);

    const engine::nrbf::Document& doc = *read.document;
    const engine::nrbf::ClassObject* root = doc.findClass(doc.rootId);
    // A root id that names no class object gives an empty name, which matches neither layout and
    // ends in the last branch.
    const std::string rootName = root != nullptr ? doc.layoutOf(*root).name : std::string();
    if (rootName == "PlayerData") {
        // The class name only chooses the decoder; decode still works from the raw bytes and can
        // refuse them, so its result is checked before use.
        auto player = shell::PlayerInfoFile::decode(bytes);
        if (!player) return failure(path + ": " + player.error);
        std::printf("PlayerData health=%s level=%d\n", number(player.value->health).c_str(),
                    player.value->level);
    } else if (rootName == "StickerData") {
        auto stickers = shell::StickerFile::decode(bytes);
        if (!stickers) return failure(path + ": " + stickers.error);
        const auto& list = stickers.value->stickerList;
        std::printf("StickerData stickers=%zu\n", list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const shell::Sticker& s = list[i];
            std::printf("  %zu: stickerNumber=%d location=(%s, %s, %s) name=%s\n", i + 1,
                        s.stickerNumber, number(s.locationX).c_str(), number(s.locationY).c_str(),
                        number(s.locationZ).c_str(),
                        s.name ? engine::nrbf::quotedText(*s.name).c_str() : "(absent)");
        }
    } else {
        // Still a success: the records were readable and have been printed.
        std::printf("root object %d is neither a player record nor a sticker list\n", doc.rootId);
    }
    return 0;
}

int writePlayer(const std::string& healthText, const std::string& levelText,
                const std::string& path) {
    shell::PlayerData record;
    if (!parseFloat(healthText, record.health)) return failure("bad HEALTH: " + healthText);
    if (!parseInt(levelText, record.level)) return failure("bad LEVEL: " + levelText);
    return shell::PlayerInfoFile::save(path, record) ? 0 : failure("cannot write " + path);
}

// Every argument is parsed before anything is saved, so one bad sticker leaves the file at `path`
// untouched. With no sticker arguments an empty list is saved.
int writeStickers(const std::string& path, const std::vector<std::string>& stickerArgs) {
    shell::StickerData record;
    for (const std::string& arg : stickerArgs) {
        // X,Y,Z,NAME: the name is everything after the third comma, commas included.
        std::vector<std::string> parts;
        std::size_t start = 0;
        // For "1,2,0,Cat,big" the loop takes "1", "2" and "0" and leaves `start` at 6, so the name
        // becomes "Cat,big". "1,2,0" has only two commas and is refused.
        for (int i = 0; i < 3; ++i) {
            std::size_t comma = arg.find(',', start);
            if (comma == std::string::npos) return failure("bad sticker (want X,Y,Z,NAME): " + arg);
            parts.push_back(arg.substr(start, comma - start));
            start = comma + 1;
        }
        shell::Sticker s;
        if (!parseFloat(parts[0], s.locationX) || !parseFloat(parts[1], s.locationY) ||
            !parseFloat(parts[2], s.locationZ)) {
            return failure("bad sticker position: " + arg);
        }
        // After "1,2,0," `start` equals the length, so the name stays unset, and dump would show
        // such a name as "(absent)".
        if (start < arg.size()) s.name = arg.substr(start);
        record.stickerList.push_back(std::move(s));
    }
    return shell::StickerFile::save(path, record) ? 0 : failure("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    // The program name is dropped, so args[0] is the command and the counts below include it.
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::Log::setEcho(true);
    if (args.size() == 2 && args[0] == "dump") return dump(args[1]);
    if (args.size() == 4 && args[0] == "write-player")
        return writePlayer(args[1], args[2], args[3]);
    if (args.size() >= 2 && args[0] == "write-stickers") {
        // The size check above keeps begin() + 2 within range; with exactly two arguments the
        // sticker list is empty.
        return writeStickers(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    }
    // Reached by an unknown command and also by a known one with the wrong number of arguments.
    return usage();
}
