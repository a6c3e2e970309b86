/*
 * Describes the synonym and antonym balloon game to the shell as one record, built on the first
 * call: its name, its registration and its content set-up.
 */
#include "games/language/synonyms/SynAntonymsFamily.h"

#include "games/language/synonyms/SynAntonyms.h"
#include "games/language/synonyms/SynAntonymsContent.h"
#include "shell/GameRegistry.h"

namespace games {

const shell::GameFamily& synAntonymsFamily() {
    static const shell::GameFamily family{
        .name = "synonyms and antonyms",
        .registerGames = [] { shell::GameRegistry::add<SynAntonyms>(); },
        .setUpContent = setUpSynAntonymsContent,
    };
    return family;
}

}  // namespace games
