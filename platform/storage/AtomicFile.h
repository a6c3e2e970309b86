#pragma once
// Whole-file reads and crash-safe whole-file writes for the files of the app data folder.
//
// A write goes to a temporary file beside the target (target path + ".tmp"), is flushed to disk,
// and then renamed over the target. A crash, a full disk or any other failure part-way through
// leaves the previous content of the target as it was; at worst a stale temporary file remains,
// which the next write replaces.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AtomicFile {
  public:
    enum class ReadStatus { Ok, Missing, TooLarge, Failed };

    // Replaces the content of `path` with `bytes`. Returns false and sets `error` when the new
    // content could not be put in place; the old content is then untouched.
    static bool write(const std::string& path, std::span<const std::uint8_t> bytes,
                      std::string& error);

    // Reads the whole of `path` into `out`. A file larger than `maxBytes` is refused unread
    // (TooLarge). `out` is changed only on Ok; `error` is set for TooLarge and Failed.
    static ReadStatus read(const std::string& path, std::size_t maxBytes,
                           std::vector<std::uint8_t>& out, std::string& error);

    // The temporary file a write of `path` goes through.
    static std::string temporaryPath(const std::string& path) { return path + ".tmp"; }
};

}  // namespace engine
