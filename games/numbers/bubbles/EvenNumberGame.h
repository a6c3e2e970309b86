#pragma once
// Pop the even numbers (1 to 59); odd ones are bad.
// The bubble mechanism (BubbleGame.h) with its row of the variant table.
#include <string_view>

#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/bubbles/BubbleVariant.h"

namespace games {

class EvenNumberGame : public BubbleGame {
  public:
    static constexpr std::string_view kClassName = "EvenNumberGame";
    EvenNumberGame() : BubbleGame(kEvenNumberVariant) {}
};

}  // namespace games
