#pragma once
// How much money is there? Four coins, the amounts in cents and dollars.
#include "games/clock_money/money/MoneyCountingGame.h"

namespace games::clock_money {

class CoinCoutingGame : public MoneyCountingGame {
  public:
    static constexpr std::string_view kClassName = "CoinCoutingGame";
    CoinCoutingGame() : MoneyCountingGame(coinCountingVariant()) {}
};

}  // namespace games::clock_money
