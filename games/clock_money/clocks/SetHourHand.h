#pragma once
// Set the hour hand to a whole hour.
#include "games/clock_money/clocks/HandSettingGame.h"

namespace games::clock_money {

class SetHourHand : public HandSettingGame {
  public:
    static constexpr std::string_view kClassName = "SetHourHand";
    SetHourHand() : HandSettingGame(setHourHandVariant()) {}
};

}  // namespace games::clock_money
