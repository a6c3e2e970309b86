#pragma once
// Pop the numbers greater than a threshold of 10 to 39; smaller ones are bad.
// The bubble mechanism (BubbleGame.h) with its row of the variant table.
#include <string_view>

#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/bubbles/BubbleVariant.h"

namespace games {

class GreaterNumberGame : public BubbleGame {
  public:
    static constexpr std::string_view kClassName = "GreaterNumberGame";
    GreaterNumberGame() : BubbleGame(kGreaterNumberVariant) {}
};

}  // namespace games
