#pragma once
// Registers the games of the multiplication and the addition and subtraction categories with
// shell::GameRegistry: MultiplyGame, the four equation games and their shared level holder
// "mathLevel". Called by the scenes before the game scene is built.

namespace games {

void registerEquationGames();

}  // namespace games
