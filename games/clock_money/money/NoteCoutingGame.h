#pragma once
// How much money is there? Four notes, the amounts in whole dollars.
#include "games/clock_money/money/MoneyCountingGame.h"

namespace games::clock_money {

class NoteCoutingGame : public MoneyCountingGame {
  public:
    static constexpr std::string_view kClassName = "NoteCoutingGame";
    NoteCoutingGame() : MoneyCountingGame(noteCountingVariant()) {}
};

}  // namespace games::clock_money
