#pragma once
// Pop the positive numbers (-60 to 59); 0 and below are bad.
// The bubble mechanism (BubbleGame.h) with its row of the variant table.
#include <string_view>

#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/bubbles/BubbleVariant.h"

namespace games {

class PositiveNumberGame : public BubbleGame {
  public:
    static constexpr std::string_view kClassName = "PositiveNumberGame";
    PositiveNumberGame() : BubbleGame(kPositiveNumberVariant) {}
};

}  // namespace games
