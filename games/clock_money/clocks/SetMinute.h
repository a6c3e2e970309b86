#pragma once
// Set the minute hand to the minutes of a time; the hour hand shows the hour as a real clock
// does, its share of the minutes included.
#include "games/clock_money/clocks/HandSettingGame.h"

namespace games::clock_money {

class SetMinute : public HandSettingGame {
  public:
    static constexpr std::string_view kClassName = "SetMinute";
    SetMinute() : HandSettingGame(setMinuteVariant()) {}
};

}  // namespace games::clock_money
