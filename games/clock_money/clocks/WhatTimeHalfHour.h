#pragma once
// Which clock is half past h: three clocks on half hours.
#include "games/clock_money/clocks/WhichClockGame.h"

namespace games::clock_money {

class WhatTimeHalfHour : public WhichClockGame {
  public:
    static constexpr std::string_view kClassName = "WhatTimeHalfHour";
    WhatTimeHalfHour() : WhichClockGame(whatTimeHalfHourVariant()) {}
};

}  // namespace games::clock_money
