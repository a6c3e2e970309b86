#pragma once
// A sum with one of its three numbers under the box.
#include <string_view>

#include "games/numbers/equation/EquationGame.h"

namespace games {

class MathAddMissingGame : public EquationGame {
  public:
    static constexpr std::string_view kClassName = "MathAddMissingGame";
    MathAddMissingGame() : EquationGame(mathAddMissingVariant()) {}
};

}  // namespace games
