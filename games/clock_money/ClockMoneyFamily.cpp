/*
 * Describes this family to the shell as a name and two steps, one adding its game types to the
 * registry and one setting their content. Building the description registers nothing; the types
 * are added when `registerGames` is called. `setUpContent` works on game components already
 * attached to the object it is given, so it has to come after they are made.
 */
#include "games/clock_money/ClockMoneyFamily.h"

#include "games/clock_money/ClockMoneyContent.h"
#include "games/clock_money/CoinCoutingGame.h"
#include "games/clock_money/CoinRecognitionGame.h"
#include "games/clock_money/DigitalValues.h"
#include "games/clock_money/NoteCoutingGame.h"
#include "games/clock_money/NoteRecognitionGame.h"
#include "games/clock_money/SetHourHand.h"
#include "games/clock_money/SetMinute.h"
#include "games/clock_money/WhatTimeBasic.h"
#include "games/clock_money/WhatTimeHalfBasic.h"
#include "games/clock_money/WhatTimeHalfHour.h"
#include "games/clock_money/WhatTimeReads.h"
#include "shell/GameRegistry.h"

namespace games::clock_money {

// The description is built on the first call and lasts until the program ends, so callers may keep
// the reference.
const shell::GameFamily& clockMoneyFamily() {
    static const shell::GameFamily family{
        .name = "clock_money",
        .registerGames =
            [] {
                shell::GameRegistry::add<WhatTimeBasic>();
                shell::GameRegistry::add<WhatTimeHalfBasic>();
                shell::GameRegistry::add<WhatTimeReads>();
                shell::GameRegistry::add<WhatTimeHalfHour>();
                shell::GameRegistry::add<SetHourHand>();
                shell::GameRegistry::add<SetMinute>();
                shell::GameRegistry::add<DigitalValues>();
                shell::GameRegistry::add<CoinCoutingGame>();
                shell::GameRegistry::add<NoteCoutingGame>();
                shell::GameRegistry::add<CoinRecognitionGame>();
                shell::GameRegistry::add<NoteRecognitionGame>();
            },
        .setUpContent = setUpClockMoneyContent,
    };
    return family;
}

}  // namespace games::clock_money
