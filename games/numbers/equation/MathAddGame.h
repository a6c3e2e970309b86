#pragma once
// Addition: a + b = ?, the result under the box.
#include <string_view>

#include "games/numbers/equation/EquationGame.h"

namespace games {

class MathAddGame : public EquationGame {
  public:
    static constexpr std::string_view kClassName = "MathAddGame";
    MathAddGame() : EquationGame(mathAddVariant()) {}
};

}  // namespace games
