#pragma once
// The question line: the one line of question text on screen, the text widget of the object
// that carries QuestionManager. Class-level: setQuestionText reaches the widget recorded by the
// last QuestionManager created, which clears the line at its creation. A line wider than the
// scene's `maxWidth` is drawn at the smaller font size that makes it fit, so a long question
// keeps clear of what stands beside the line.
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

    // Scene value: the widest the line may be drawn, in its widget's units; 0 for no limit.
    float maxWidth = 0.0f;

  private:
    float fontSize_ = 0.0f;  // the widget's own size, taken at creation
};

}  // namespace shell
