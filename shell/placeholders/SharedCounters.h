#pragma once
// Stand-ins for the counters that the bubble games and the equation games share on
// "GameManager", used by the game scene until those games register their own classes with
// GameRegistry::addShared under "NumberScore" and "mathLevel". They hold the values only.
#include <string>

#include "platform/core/Component.h"

namespace shell {

// The bubble games' counters: popped count, lives, and bubble questions ended in
// single-category mode.
class NumberScorePlaceholder : public engine::Component {
  public:
    static constexpr const char* kSharedName = "NumberScore";

    int correctAnswer = 0;
    int lives = 3;
    int NumGamePlayed = 0;
    std::string currentGame;
};

// The equation games' difficulty level (1 to 5) and right answers since the last level menu.
class MathLevelPlaceholder : public engine::Component {
  public:
    static constexpr const char* kSharedName = "mathLevel";

    int numlevel = 1;
    int correctAnswer = 0;
    std::string currentGame;
};

}  // namespace shell
