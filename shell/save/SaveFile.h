#pragma once
// What the two save files have in common: where they live, the library name their class
// records carry, how a read reports its outcome, and the crash-safe write.
//
// Both files are streams of the .NET binary serializer (MS-NRBF) and are written and read
// through platform/storage's NRBF reader and writer.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// File names inside the app data folder. The full path is the folder's path (which ends with a
// separator) with the name appended directly: engine::DataFolder::path() + kPlayerInfoFileName.
inline constexpr std::string_view kPlayerInfoFileName = "playerInfo.dat";
inline constexpr std::string_view kStickerFileName = "sticker.dat";

// Save files larger than this are refused unread.
inline constexpr std::size_t kMaxSaveFileBytes = 16 * 1024 * 1024;

// The outcome of decoding bytes or loading a file.
template <typename T>
struct LoadResult {
    std::optional<T> value;  // set only when the whole record was read
    bool missing = false;    // a load found no file at the path (not an error)
    std::string error;       // why a stream or a file was refused

    explicit operator bool() const { return value.has_value(); }
};

class SaveFile {
  public:
    // The full name of the code library our classes belong to, as the serializer spells it:
    // "<name>, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", where <name> is the
    // configuration value "save.library". Files written by another build of the classes may
    // carry another name; they are read all the same.
    static std::string libraryName();

    // Writes `bytes` to `path` through a temporary file and a rename. A failure is logged and
    // leaves the old file as it was.
    static bool write(const std::string& path, const std::vector<std::uint8_t>& bytes);

    // Reads the file at `path`. Missing: result.missing. Unreadable: result.error, logged.
    static LoadResult<std::vector<std::uint8_t>> read(const std::string& path);

    // Moves a file that could not be read out of the way, to path + ".damaged" (then
    // ".damaged-2" ... ".damaged-9"; with every name taken the last one is replaced), so that the
    // next save cannot destroy what may still be rescued from it. False, logged, when it could
    // not be moved.
    static bool keepAside(const std::string& path);

    // Reads the file at `path` and decodes it with `decode`; a stream that does not decode is
    // logged as "<what> not read from <path>: <error>".
    template <typename T, typename Decode>
    static LoadResult<T> load(const std::string& path, std::string_view what, Decode decode) {
        LoadResult<T> result;
        auto file = read(path);
        if (!file.value) {
            result.missing = file.missing;
            result.error = file.error;
            return result;
        }
        result = decode(*file.value);
        if (!result.value) logUnread(what, path, result.error);
        return result;
    }

  private:
    static void logUnread(std::string_view what, const std::string& path, const std::string& error);
};

}  // namespace shell
