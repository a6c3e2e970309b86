#pragma once
// Pop the negative numbers (-60 to 59); 0 and above are bad.
// The bubble mechanism (BubbleGame.h) with its row of the variant table.
#include <string_view>

#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/bubbles/BubbleVariant.h"

namespace games {

class NegativeNumberGame : public BubbleGame {
  public:
    static constexpr std::string_view kClassName = "NegativeNumberGame";
    NegativeNumberGame() : BubbleGame(kNegativeNumberVariant) {}
};

}  // namespace games
