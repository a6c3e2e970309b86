#pragma once
// "playerInfo.dat": one `PlayerData` record as the .NET binary serializer writes it
// (header, library, the class record with members "health" (Single) and "level" (Int32) and
// their values, end).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shell/save/PlayerData.h"
#include "shell/save/SaveFile.h"

namespace shell {

class PlayerInfoFile {
  public:
    static std::vector<std::uint8_t> encode(const PlayerData& record);
    // Reads a stream whose root must be a PlayerData; anything else is an error.
    static LoadResult<PlayerData> decode(std::span<const std::uint8_t> bytes);

    // Creates or replaces the file at `path` (crash-safe). False, logged, when it failed.
    static bool save(const std::string& path, const PlayerData& record);
    // A missing file gives `missing`; a damaged one an error, logged.
    static LoadResult<PlayerData> load(const std::string& path);
};

}  // namespace shell
