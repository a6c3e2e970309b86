/*
 * Describes the six clock games to the shell, pairing the step that registers their types with the
 * one that sets their pictures and button template.
 */
#include "games/clock_money/clocks/ClockFamily.h"

#include "games/clock_money/clocks/ClockContent.h"
#include "games/clock_money/clocks/SetHourHand.h"
#include "games/clock_money/clocks/SetMinute.h"
#include "games/clock_money/clocks/WhatTimeBasic.h"
#include "games/clock_money/clocks/WhatTimeHalfBasic.h"
#include "games/clock_money/clocks/WhatTimeHalfHour.h"
#include "games/clock_money/clocks/WhatTimeReads.h"
#include "shell/GameRegistry.h"

namespace games::clock_money {

// Every call returns the same object, built on first use. The types are registered only when
// `registerGames` runs, and `setUpContent` then needs the games attached to the object it
// receives.
const shell::GameFamily& clockFamily() {
    static const shell::GameFamily family{
        .name = "clocks",
        .registerGames =
            [] {
                shell::GameRegistry::add<WhatTimeBasic>();
                shell::GameRegistry::add<WhatTimeHalfBasic>();
                shell::GameRegistry::add<WhatTimeReads>();
                shell::GameRegistry::add<WhatTimeHalfHour>();
                shell::GameRegistry::add<SetHourHand>();
                shell::GameRegistry::add<SetMinute>();
            },
        .setUpContent = setUpClockContent,
    };
    return family;
}

}  // namespace games::clock_money
