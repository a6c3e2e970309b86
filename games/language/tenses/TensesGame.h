#pragma once
// What the two tenses games do alike around their own question: the try-again on a wrong
// button, the praise on the right one, and the end of the question 4 s later (the ad points,
// the game board shown again, the question's group removed, the next question).
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/QuestionGame.h"

namespace games {

class TensesGame : public shell::QuestionGame {
  public:
    using QuestionGame::wrongAnswer;
    // The try-again voice, the wrong sound and the mascot's "No".
    void wrongAnswer() override;

  protected:
    // The praise voice, the correct sound and the mascot's "Yes"; the question ends after the
    // closing wait.
    void praiseAndClose();
    void clearQuestion() override;

    // The board hidden while a question is open, and the parent of the question's objects.
    engine::Ref<engine::GameObject> gameboard_;
    engine::Ref<engine::GameObject> objGroup_;

  private:
    void endQuestion();
};

}  // namespace games
