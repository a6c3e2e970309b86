#pragma once
// The number tile of the games that ask with numbered tiles and answer buttons (multiplication
// and the equation games): a yellow tile picture at sorting order 2, a box collider, and a
// child "number" with a text label at order 3. Its number is dark enough on the tile to be read
// by a child (contrast well above 4.5:1).
#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

namespace games {

inline constexpr const char* kNumberTileTemplate = "tile";

// The tile's number colour, also the level badge's.
inline constexpr engine::Color kTileNumberColour{0.23f, 0.11f, 0.45f, 1.0f};

// Registers the tile template (again: the same builder).
void registerNumberTile();

}  // namespace games
