/*
 * Binds WordClassGame to the noun variant; the base class does the work.
 */
#pragma once
#include "games/language/wordclass/WordClassGame.h"

namespace games {

class NounGame : public WordClassGame {
  public:
    static constexpr std::string_view kClassName = "NounGame";
    NounGame() : WordClassGame(nounVariant()) {}
};

}  // namespace games
