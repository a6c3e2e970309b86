#pragma once
// The counters the six bubble games share, one component on "GameManager": the popped count
// (correctAnswer), the lives, and NumGamePlayed, the bubble questions ended in single-category
// mode since the bubble family last sent its ad points. They belong to no single question: they
// carry over from one bubble question to the next (of any of the six games, in either mode) and
// only game over resets the popped count and the lives. Nothing is stored.
//
// Further instances sit on the score screen's Play Again buttons, carrying the tap key of the
// game that made the button: a press there calls that game's playAgainEvent.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace games {

class BubbleGame;

// A colour with 8-bit channels, as the scene gives them.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

class NumberScore : public engine::Component {
  public:
    // Good bubbles popped since the scene opened or the last game over.
    int correctAnswer = 0;
    // Lives left; the scene may give another start value. Back to 3 at every game over.
    int lives = 3;
    std::vector<Color32> ColorList;
    // Back to 0 when it reaches 3 (that end sends the ad points).
    int NumGamePlayed = 0;
    // Play Again buttons: the tap key of the game to play again.
    std::string currentGame;

    // Finds "GameManager" and its six bubble games.
    void start() override;
    // Play Again: the first game whose tap key equals currentGame, in the order odd, even,
    // negative, positive, greater, less; any other key does nothing.
    void onPointerDown() override;

    void resetNum();
    // One entry of ColorList drawn at random (white, with a log line, for an empty list).
    engine::Color randomColor() const;

  private:
    engine::Ref<engine::GameObject> gameManager_;
    engine::Ref<BubbleGame> oddNumberGame_;
    engine::Ref<BubbleGame> evenNumberGame_;
    engine::Ref<BubbleGame> negativeNumberGame_;
    engine::Ref<BubbleGame> positiveNumberGame_;
    engine::Ref<BubbleGame> greaterNumberGame_;
    engine::Ref<BubbleGame> lessNumberGame_;
};

}  // namespace games
