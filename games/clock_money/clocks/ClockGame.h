#pragma once
// The base of the six clock games: the clock pictures, the game board that stays hidden while a
// clock question is open, and the question's parent object.
//
// A question is begun with beginQuestion, which first clears a question of this game that is
// still open (a new question asked over an open one replaces it), hides "gameboard" and makes
// the parent; endQuestion sends "QUESTIONOVER" 1.0, shows the board again, removes the parent
// and asks the next question, in that order.
#include <string>

#include "platform/core/Ref.h"
#include "platform/render/SpriteList.h"
#include "shell/QuestionGame.h"

namespace games::clock_money {

class ClockGame : public shell::QuestionGame {
  public:
    // 0 the hour hand, 1 the minute hand, 2 the face.
    engine::SpriteList spriteList;

  protected:
    engine::GameObject& beginQuestion(const char* parentName);
    void endQuestion();
    // Content this game cannot show: the board shown again, the parent removed, and the next
    // question asked (QuestionGame::skipQuestion, one log line with `why`).
    void refuseQuestion(const std::string& why);
    void clearQuestion() override;
    engine::GameObject* allObject() const { return allObject_.get(); }

  private:
    engine::Ref<engine::GameObject> gameboard_;
    engine::Ref<engine::GameObject> allObject_;
};

}  // namespace games::clock_money
