/*
 * Wraps the crash-safe file functions for the save classes, turning their status into a LoadResult
 * and logging failures. A missing file is passed on silently, since that is the normal state
 * before the first save.
 */
#include "shell/save/SaveFile.h"

#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace shell {

std::string SaveFile::libraryName() {
    return engine::Config::get("save.library", "LearningGame") +
           ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

bool SaveFile::write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    if (engine::AtomicFile::write(path, bytes, error)) return true;
    engine::Log::write("save file not written: " + error);
    return false;
}

LoadResult<std::vector<std::uint8_t>> SaveFile::read(const std::string& path) {
    LoadResult<std::vector<std::uint8_t>> result;
    std::vector<std::uint8_t> bytes;
    // The size limit goes into the read itself, and the error text is written straight into the
    // result. Only the Ok case sets value, so every other status converts to false.
    switch (engine::AtomicFile::read(path, kMaxSaveFileBytes, bytes, result.error)) {
        case engine::AtomicFile::ReadStatus::Ok:
            result.value = std::move(bytes);
            break;
        case engine::AtomicFile::ReadStatus::Missing:
            result.missing = true;
            break;
        default:
            engine::Log::write("save file not read: " + result.error);
            break;
    }
    return result;
}

bool SaveFile::keepAside(const std::string& path) {
    std::string error;
    // The returned text is the new path; an empty one means the move failed and error holds the
    // reason.
    const std::string aside = engine::AtomicFile::keepAside(path, error);
    if (aside.empty()) {
        engine::Log::write("the damaged file " + path + " could not be kept aside: " + error);
        return false;
    }
    engine::Log::write("the damaged file " + path + " was kept as " + aside);
    return true;
}

void SaveFile::logUnread(std::string_view what, const std::string& path, const std::string& error) {
    engine::Log::write(std::string(what) + " not read from " + path + ": " + error);
}

}  // namespace shell
