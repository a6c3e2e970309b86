/*
 * Describes the two tenses games to the shell as one family, so that a single record registers
 * both TensesSentence and TensesWord and one set-up function gives both their templates.
 */
#include "games/language/tenses/TensesFamily.h"

#include "games/language/tenses/TensesContent.h"
#include "games/language/tenses/TensesSentence.h"
#include "games/language/tenses/TensesWord.h"
#include "shell/GameRegistry.h"

namespace games {

const shell::GameFamily& tensesFamily() {
    static const shell::GameFamily family{
        .name = "tenses",
        .registerGames =
            [] {
                shell::GameRegistry::add<TensesSentence>();
                shell::GameRegistry::add<TensesWord>();
            },
        .setUpContent = setUpTensesContent,
    };
    return family;
}

}  // namespace games
