/*
 * Describes the multiply family to the shell: its name, how its game is registered and which
 * function supplies its content.
 */
#include "games/numbers/multiply/MultiplyFamily.h"

#include "games/numbers/multiply/MultiplyContent.h"
#include "games/numbers/multiply/MultiplyGame.h"
#include "shell/GameRegistry.h"

namespace games {

const shell::GameFamily& multiplyFamily() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const shell::GameFamily family{
        .name = "multiply",
        .registerGames = [] { shell::GameRegistry::add<MultiplyGame>(); },
        .setUpContent = setUpMultiplyContent,
    };
    return family;
}

}  // namespace games
