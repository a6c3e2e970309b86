#pragma once
// Registration of the six bubble games and their shared counters NumberScore with the
// question cycle. Call once before the game scene is built.

namespace games {

void registerBubbleGames();

}  // namespace games
