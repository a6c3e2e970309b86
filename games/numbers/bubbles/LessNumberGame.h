#pragma once
// Pop the numbers less than a threshold of 10 to 39; greater ones are bad.
// The bubble mechanism (BubbleGame.h) with its row of the variant table.
#include <string_view>

#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/bubbles/BubbleVariant.h"

namespace games {

class LessNumberGame : public BubbleGame {
  public:
    static constexpr std::string_view kClassName = "LessNumberGame";
    LessNumberGame() : BubbleGame(kLessNumberVariant) {}
};

}  // namespace games
