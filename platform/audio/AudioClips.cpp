/*
 * Turns resource paths into shared clips and remembers the outcome for each path. load() asks the
 * two caches first, then checks the path, the file and its header; the bytes read are dropped
 * afterwards and only the parsed format stays in the clip. A failure at any step is recorded as a
 * miss, so later calls return null without touching the disk or logging until the cache is
 * cleared.
 */
#include "platform/audio/AudioClips.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

// Far above any sound of the game (a minute of 16-bit stereo at 48 kHz is about 11 MB); a
// larger file is refused rather than read into memory.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

struct Store {
    std::string root = "assets/";
    // std::less<> lets load() look up a string_view without building a string first.
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    std::set<std::string, std::less<>> absent;
};

Store& store() {
    static Store s;
    return s;
}

enum class ReadResult { Ok, Missing, TooLarge, Unreadable };

ReadResult readFile(const std::string& file, std::vector<std::uint8_t>& out) {
    std::error_code ec;
    // The error_code overload reports through its result instead of throwing, so a folder or a
    // path that cannot be queried also counts as missing.
    if (!std::filesystem::is_regular_file(file, ec)) return ReadResult::Missing;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return ReadResult::Unreadable;
    if (size > kMaxFileBytes) return ReadResult::TooLarge;
    std::ifstream in(file, std::ios::binary);
    if (!in) return ReadResult::Unreadable;
    out.resize(static_cast<std::size_t>(size));
    // An empty file skips the read and returns Ok with no bytes; WavFormat::parse() then refuses
    // it.
    if (size > 0 &&
        !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) {
        return ReadResult::Unreadable;
    }
    return ReadResult::Ok;
}

}  // namespace

void AudioClips::setRoot(std::string folder) {
    // This must come first, because back() on an empty string is undefined. After both steps
    // "sounds" has become "sounds/", so load() can append the path directly.
    if (folder.empty()) folder = "assets/";
    if (folder.back() != '/') folder += '/';
    store().root = std::move(folder);
    // Entries are keyed by path without the root, so old ones would answer for files of the new
    // folder.
    clearCache();
}

std::string AudioClips::root() {
    return store().root;
}

// Clips still held elsewhere live on; only the cache's share is dropped, and the next load() makes
// a new object.
void AudioClips::clearCache() {
    store().clips.clear();
    store().absent.clear();
}

bool AudioClips::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // A file name handed to the system as a C string would end at the NUL, so the file opened
    // would differ from the path checked.
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Compares whole parts, so "a/../b" is refused while "a..b/c" passes. For "a/b" start goes 0,
    // 2, 4 and the loop ends past size 3.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<AudioClip> AudioClips::load(std::string_view path) {
    Store& s = store();
    if (auto it = s.clips.find(path); it != s.clips.end()) return it->second;
    if (s.absent.count(path)) return nullptr;

    auto absent = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
        s.absent.emplace(path);
        Log::write("audio clip " + why + ": " + std::string(path));
        return nullptr;
    };

    if (!isSafePath(path)) return absent("path refused");

    const std::string file = s.root + std::string(path) + ".wav";
    std::vector<std::uint8_t> bytes;
    switch (readFile(file, bytes)) {
        case ReadResult::Ok:
            break;
        case ReadResult::Missing:
            return absent("missing");
        case ReadResult::TooLarge:
            return absent("damaged (file too large)");
        case ReadResult::Unreadable:
            return absent("damaged (unreadable)");
    }
    std::string error;
    auto format = WavFormat::parse(bytes, error);
    if (!format) return absent("damaged (" + error + ")");

    auto clip = std::make_shared<AudioClip>(std::string(path), file, *format);
    s.clips.emplace(std::string(path), clip);
    return clip;
}

}  // namespace engine
