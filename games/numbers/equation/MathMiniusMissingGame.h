#pragma once
// A difference with one of its three numbers under the box.
#include <string_view>

#include "games/numbers/equation/EquationGame.h"

namespace games {

class MathMiniusMissingGame : public EquationGame {
  public:
    static constexpr std::string_view kClassName = "MathMiniusMissingGame";
    MathMiniusMissingGame() : EquationGame(mathMiniusMissingVariant()) {}
};

}  // namespace games
