/*
 * Describes the money games to the shell as one GameFamily record: a callback that registers the
 * four game classes and the function that sets up their content.
 */
#include "games/clock_money/money/MoneyFamily.h"

#include "games/clock_money/money/CoinCoutingGame.h"
#include "games/clock_money/money/CoinRecognitionGame.h"
#include "games/clock_money/money/MoneyContent.h"
#include "games/clock_money/money/NoteCoutingGame.h"
#include "games/clock_money/money/NoteRecognitionGame.h"
#include "shell/GameRegistry.h"

namespace games::clock_money {

const shell::GameFamily& moneyFamily() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls.
    static const shell::GameFamily family{
        .name = "money",
        .registerGames =
            [] {
                shell::GameRegistry::add<CoinCoutingGame>();
                shell::GameRegistry::add<NoteCoutingGame>();
                shell::GameRegistry::add<CoinRecognitionGame>();
                shell::GameRegistry::add<NoteRecognitionGame>();
            },
        .setUpContent = setUpMoneyContent,
    };
    return family;
}

}  // namespace games::clock_money
