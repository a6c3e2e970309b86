#pragma once
// Pop the odd numbers (1 to 59); even ones are bad.
// The bubble mechanism (BubbleGame.h) with its row of the variant table.
#include <string_view>

#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/bubbles/BubbleVariant.h"

namespace games {

class OddNumberGame : public BubbleGame {
  public:
    static constexpr std::string_view kClassName = "OddNumberGame";
    OddNumberGame() : BubbleGame(kOddNumberVariant) {}
};

}  // namespace games
