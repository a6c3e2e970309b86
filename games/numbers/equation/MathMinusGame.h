#pragma once
// Subtraction: a - b = ?, the result under the box.
#include <string_view>

#include "games/numbers/equation/EquationGame.h"

namespace games {

class MathMinusGame : public EquationGame {
  public:
    static constexpr std::string_view kClassName = "MathMinusGame";
    MathMinusGame() : EquationGame(mathMinusVariant()) {}
};

}  // namespace games
