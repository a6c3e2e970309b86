#pragma once
// What time is it? Half past an hour on the clock, four "Half Past h" buttons.
#include "games/clock_money/clocks/ReadClockGame.h"

namespace games::clock_money {

class WhatTimeHalfBasic : public ReadClockGame {
  public:
    static constexpr std::string_view kClassName = "WhatTimeHalfBasic";
    WhatTimeHalfBasic() : ReadClockGame(whatTimeHalfBasicVariant()) {}
};

}  // namespace games::clock_money
