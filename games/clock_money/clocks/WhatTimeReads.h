#pragma once
// Which clock is h o'clock: three clocks on whole hours.
#include "games/clock_money/clocks/WhichClockGame.h"

namespace games::clock_money {

class WhatTimeReads : public WhichClockGame {
  public:
    static constexpr std::string_view kClassName = "WhatTimeReads";
    WhatTimeReads() : WhichClockGame(whatTimeReadsVariant()) {}
};

}  // namespace games::clock_money
