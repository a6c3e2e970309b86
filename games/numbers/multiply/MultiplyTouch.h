#pragma once
// A tap handler for a multiplication answer that a scene may put on an object instead of
// NewTouch, with answerNumber (the object's value) and currentGame (the tap key). A press
// switches the object's box collider off and compares answerNumber with
// AnswerVars::correctAnswer of "GameManager": on a match, with the tap key "multiply", it
// calls MultiplyGame::spinCorrect, then plays the praise voice and the correct sound; otherwise
// the try-again voice and the wrong sound, and nothing moves.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace shell {
class AnswerVars;
}

namespace games {

class MultiplyGame;

class MultiplyTouch : public engine::Component {
  public:
    int answerNumber = 0;
    std::string currentGame;

    void start() override;
    void onPointerDown() override;

  private:
    int correctAnswer_ = 0;
    engine::Ref<engine::GameObject> gameManager_;
    engine::Ref<shell::AnswerVars> answerVars2_;
    engine::Ref<MultiplyGame> multiplyGame_;
};

}  // namespace games
