#pragma once
// What time is it? A whole hour on the clock, four "h O'Clock" buttons.
#include "games/clock_money/clocks/ReadClockGame.h"

namespace games::clock_money {

class WhatTimeBasic : public ReadClockGame {
  public:
    static constexpr std::string_view kClassName = "WhatTimeBasic";
    WhatTimeBasic() : ReadClockGame(whatTimeBasicVariant()) {}
};

}  // namespace games::clock_money
