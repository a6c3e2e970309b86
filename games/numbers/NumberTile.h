#pragma once
// The number tile of the games that ask with numbered tiles and answer buttons (multiplication
// and the equation games): a deep blue tile picture at sorting order 2, a box collider, and a
// child "number" with a text label at order 3. Its numbers are white, as the games write a
// revealed number, so that every number reads against the tile at a contrast above 6:1.
#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

namespace games {

inline constexpr const char* kNumberTileTemplate = "tile";

inline constexpr engine::Color kTileNumberColour{1.0f, 1.0f, 1.0f, 1.0f};

// Registers the tile template (again: the same builder).
void registerNumberTile();

}  // namespace games
