#pragma once
// What the question cycle knows of a mini-game. Every game class is one component on the
// "GameManager" object of the game scene, derives from QuestionGame, names itself by its class
// name and registers a factory under that name with GameRegistry.
//
//   class MathAddGame : public shell::QuestionGame {
//   public:
//       static constexpr std::string_view kClassName = "MathAddGame";
//       std::string_view className() const override { return kClassName; }
//       void SetupQuestion() override;
//       void spinCorrect() override;
//       void wrongAnswer() override;
//   };
//
// SetupQuestion is called by GameDecider::decideWhichGame, possibly before the game's own
// start() has run. spinCorrect and wrongAnswer are called by NewTouch after the tapped object's
// collider was switched off; the routing table decides which of the two forms (without an
// argument, or with the tapped object's answer number or index) a tap key reaches. A game
// overrides the forms its taps use; a form it does not override writes a log line and does
// nothing. A game that overrides one form of a pair should add `using QuestionGame::spinCorrect;`
// (and the same for wrongAnswer) so that the other form stays visible.
#include <string_view>

#include "platform/core/Component.h"

namespace shell {

class QuestionGame : public engine::Component {
  public:
    // The class name the game registers under ("MathAddGame", "CoinCoutingGame", ...).
    virtual std::string_view className() const = 0;

    // Sets up one question and returns at once.
    virtual void SetupQuestion() = 0;

    virtual void spinCorrect();
    virtual void spinCorrect(int number);
    virtual void wrongAnswer();
    virtual void wrongAnswer(int number);
};

}  // namespace shell
