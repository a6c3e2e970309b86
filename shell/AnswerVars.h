#pragma once
// The right answer of the current question, on the "GameManager" object. Each game writes
// correctAnswer in its SetupQuestion before any answer object can be tapped (an answer
// position, a picture index, 0 in the bubble games, 1 in the word-class games); NewTouch reads
// it at every press.
#include <string>

#include "platform/core/Component.h"

namespace shell {

class AnswerVars : public engine::Component {
  public:
    int correctAnswer = 0;
    int questionNumber = 0;
    std::string questionType;
};

}  // namespace shell
