#pragma once
// The tap handler of an answer object. A game adds one to each tappable answer object (which
// carries a box collider, or a circle collider for bubbles) and sets currentGame (the tap key),
// answerNumber and, for bubbles and words, numberBtn right after adding it.
//
// On a press the handler switches the object's collider off (it answers once), compares
// answerNumber with AnswerVars::correctAnswer of "GameManager" as it stands at that moment, and
// routes to the owning game by tap key (RoutingTable.h): on a match the game's spinCorrect, the
// praise voice and the correct sound (and "blastfast" at the touch point for the word games);
// otherwise the try-again voice, the wrong sound, the game's wrongAnswer and, for the keys that
// drop, a move of the object by 6 units down in 1 s. A missing "GameManager", AnswerVars, camera,
// game or sound service stops the press at that step with a log line.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace shell {

class AnswerVars;
class QuestionGame;
struct Route;

class NewTouch : public engine::Component {
  public:
    engine::Ref<engine::GameObject> particleFX;
    int answerNumber = 0;
    int numberBtn = 0;
    std::string currentGame;

    void start() override;
    void onPointerDown() override;

  private:
    // Route to the game of this key's row. False when the row names a game that is missing;
    // a key in no row calls nothing and counts as routed.
    bool spinCorrect();
    bool wrongAnswer();
    QuestionGame* routedGame(const Route& route, const char* call);

    int correctAnswer_ = 0;
    engine::Ref<engine::GameObject> gameManager_;
    engine::Ref<AnswerVars> answerVars2_;
    // The one game this object's tap key routes to, found at start.
    engine::Ref<QuestionGame> game_;
};

}  // namespace shell
