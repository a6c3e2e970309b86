/*
 * Describes the bubble games to the shell as one static entry with two hooks: one registers the
 * game types and their shared counters, the other fills in templates and scene values. The content
 * hook looks the games up on the manager object, so it has to run after they have been added
 * there.
 */
#include "games/numbers/bubbles/BubbleFamily.h"

#include "games/numbers/bubbles/BubbleContent.h"
#include "games/numbers/bubbles/EvenNumberGame.h"
#include "games/numbers/bubbles/GreaterNumberGame.h"
#include "games/numbers/bubbles/LessNumberGame.h"
#include "games/numbers/bubbles/NegativeNumberGame.h"
#include "games/numbers/bubbles/NumberScore.h"
#include "games/numbers/bubbles/OddNumberGame.h"
#include "games/numbers/bubbles/PositiveNumberGame.h"
#include "shell/GameRegistry.h"

namespace games {

const shell::GameFamily& bubbleFamily() {
    static const shell::GameFamily family{
        .name = "bubbles",
        .registerGames =
            [] {
                shell::GameRegistry::add<EvenNumberGame>();
                shell::GameRegistry::add<OddNumberGame>();
                shell::GameRegistry::add<NegativeNumberGame>();
                shell::GameRegistry::add<PositiveNumberGame>();
                shell::GameRegistry::add<GreaterNumberGame>();
                shell::GameRegistry::add<LessNumberGame>();
                // BubbleGame::SetupQuestion asks for the counters by this same text; a different
                // spelling would leave it without them.
                shell::GameRegistry::addShared<NumberScore>("NumberScore");
            },
        .setUpContent = setUpBubbleContent,
    };
    return family;
}

}  // namespace games
