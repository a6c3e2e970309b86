#pragma once
// What coin is it? One coin, three coin names.
#include "games/clock_money/money/MoneyRecognitionGame.h"

namespace games::clock_money {

class CoinRecognitionGame : public MoneyRecognitionGame {
  public:
    static constexpr std::string_view kClassName = "CoinRecognitionGame";
    CoinRecognitionGame() : MoneyRecognitionGame(coinRecognitionVariant()) {}
};

}  // namespace games::clock_money
