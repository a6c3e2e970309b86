#pragma once
// Stand-in for the counters that the bubble games share on "GameManager", used by the game
// scene until those games register their own class with GameRegistry::addShared under
// "NumberScore". It holds the values only.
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

}  // namespace shell
