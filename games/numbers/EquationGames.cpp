/*
 * Adds the five games to shell::GameRegistry by type alone, while the level holder goes through
 * addShared and carries a text name. A further game of these categories needs its own line in
 * registerEquationGames.
 */
#include "games/numbers/EquationGames.h"

#include "games/numbers/equation/MathAddGame.h"
#include "games/numbers/equation/MathAddMissingGame.h"
#include "games/numbers/equation/MathMiniusMissingGame.h"
#include "games/numbers/equation/MathMinusGame.h"
#include "games/numbers/equation/mathLevel.h"
#include "games/numbers/multiply/MultiplyGame.h"
#include "shell/GameRegistry.h"

namespace games {

void registerEquationGames() {
    shell::GameRegistry::add<MultiplyGame>();
    shell::GameRegistry::add<MathAddGame>();
    shell::GameRegistry::add<MathMinusGame>();
    shell::GameRegistry::add<MathAddMissingGame>();
    shell::GameRegistry::add<MathMiniusMissingGame>();
    shell::GameRegistry::addShared<mathLevel>("mathLevel");
}

}  // namespace games
