/*
 * Describes the equation family to the shell: its name, the registration of its four games and the
 * function that fills their content. The record is built on the first call and lives until the
 * program ends, so the returned reference stays valid.
 */
#include "games/numbers/equation/EquationFamily.h"

#include "games/numbers/equation/EquationContent.h"
#include "games/numbers/equation/MathAddGame.h"
#include "games/numbers/equation/MathAddMissingGame.h"
#include "games/numbers/equation/MathMiniusMissingGame.h"
#include "games/numbers/equation/MathMinusGame.h"
#include "games/numbers/equation/mathLevel.h"
#include "shell/GameRegistry.h"

namespace games {

const shell::GameFamily& equationFamily() {
    static const shell::GameFamily family{
        .name = "equation",
        .registerGames =
            [] {
                shell::GameRegistry::add<MathAddGame>();
                shell::GameRegistry::add<MathMinusGame>();
                shell::GameRegistry::add<MathAddMissingGame>();
                shell::GameRegistry::add<MathMiniusMissingGame>();
                // Registered as shared under this name, which EquationGame uses to find the one
                // holder of level, count and owed menu for all four games.
                shell::GameRegistry::addShared<mathLevel>("mathLevel");
            },
        .setUpContent = setUpEquationContent,
    };
    return family;
}

}  // namespace games
