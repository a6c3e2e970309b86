#pragma once
// The question line: the one line of question text on screen, the text widget of the object
// that carries QuestionManager. Class-level: setQuestionText reaches the widget recorded by the
// last QuestionManager created, which clears the line at its creation.
#include <string_view>

#include "platform/core/Component.h"

namespace engine {
class TextLabel;
}

namespace shell {

class QuestionManager : public engine::Component {
  public:
    void awake() override;

    // Shows the text unchanged until the next call. False when no question line is recorded.
    static bool setQuestionText(std::string_view question);

    static engine::TextLabel* questionLine();
};

}  // namespace shell
