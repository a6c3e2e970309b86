/*
 * Binds WordClassGame to the verb variant; the base class does the work.
 */
#pragma once
#include "games/language/wordclass/WordClassGame.h"

namespace games {

class VerbGame : public WordClassGame {
  public:
    static constexpr std::string_view kClassName = "VerbGame";
    VerbGame() : WordClassGame(verbVariant()) {}
};

}  // namespace games
