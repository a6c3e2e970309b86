#pragma once
// What every drag game keeps to with the pieces a child moves (letter tiles, punctuation pieces,
// word cards): a piece is drawn above everything the game scene shows behind it, and a piece let
// go where it would take a button's presses, or out of reach, goes back to its place.
#include <span>

namespace engine {
class GameObject;
}

namespace shell::drag {

// The lowest sorting order of a piece in the world: above the board, the scenery and the
// mascot (drawn at 5), so a piece let go on any of them stays in sight. UI pieces are drawn above
// the world anyway.
inline constexpr int kPieceOrder = 10;

// Lifts the sprites and text labels of a world piece and its children so that the lowest draws
// at kPieceOrder, keeping their order among themselves; nothing that already draws higher moves.
void drawAboveScenery(engine::GameObject& piece);

// True when the piece, let go where it lies now, would take presses meant for a button (its
// collider overlaps the hit area of an active UI button, such as the home button, or of one of
// the game's own `buttons`) or lies out of reach (the middle of its collider is outside what the
// camera shows). Such a piece goes back to its place.
bool mustGoBack(const engine::GameObject& piece, std::span<engine::GameObject* const> buttons = {});

}  // namespace shell::drag
