/*
 * Hands over the spelling game's name, its component registration and its content set-up in one
 * static record, built on the first call.
 */
#include "games/language/spelling/SpellingFamily.h"

#include "games/language/spelling/SpellingContent.h"
#include "games/language/spelling/SpellingGame.h"
#include "shell/GameRegistry.h"

namespace games {

const shell::GameFamily& spellingFamily() {
    static const shell::GameFamily family{
        .name = "spelling",
        .registerGames = [] { shell::GameRegistry::add<SpellingGame>(); },
        .setUpContent = setUpSpellingContent,
    };
    return family;
}

}  // namespace games
