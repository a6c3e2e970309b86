#pragma once
// The player record of "playerInfo.dat": the values `KeySettings` saves and restores.
#include <cstdint>

namespace shell {

struct PlayerData {
    float health = 0.0f;
    std::int32_t level = 0;

    bool operator==(const PlayerData&) const = default;
};

}  // namespace shell
