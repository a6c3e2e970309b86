/*
 * Gathers the three word-class games, the punctuation game and the alphabetical-order game into
 * one family entry, with the function that sets up their content.
 */
#include "games/language/WordGamesFamily.h"

#include "games/language/WordGamesContent.h"
#include "games/language/alphabet/AlphabetOrder.h"
#include "games/language/punctuation/PunctuationGame.h"
#include "games/language/wordclass/AdjectiveGame.h"
#include "games/language/wordclass/NounGame.h"
#include "games/language/wordclass/VerbGame.h"
#include "shell/GameRegistry.h"

namespace games {

const shell::GameFamily& wordGamesFamily() {
    static const shell::GameFamily family{
        .name = "word games",
        .registerGames =
            [] {
                // A game added here that needs templates or scene values must also be served in
                // setUpWordGamesContent, which fills games by type.
                shell::GameRegistry::add<NounGame>();
                shell::GameRegistry::add<VerbGame>();
                shell::GameRegistry::add<AdjectiveGame>();
                shell::GameRegistry::add<PunctuationGame>();
                shell::GameRegistry::add<AlphabetOrder>();
            },
        .setUpContent = setUpWordGamesContent,
    };
    return family;
}

}  // namespace games
