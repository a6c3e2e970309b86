/*
 * Binds WordClassGame to the adjective variant; the behaviour itself is the base class's.
 */
#pragma once
#include "games/language/wordclass/WordClassGame.h"

namespace games {

class AdjectiveGame : public WordClassGame {
  public:
    static constexpr std::string_view kClassName = "AdjectiveGame";
    AdjectiveGame() : WordClassGame(adjectiveVariant()) {}
};

}  // namespace games
