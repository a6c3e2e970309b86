#pragma once
// The place-value game: a three-digit number of different digits 1 to 8, the question "What is
// the value of the d digit?" and three buttons d, 10d and 100d (for the ones digit d, 100d,
// 10d); the child taps the value of the asked digit's place. Taps come through NewTouch with the
// tap key "digitalValue" and the button's place 0 to 2, which AnswerVars::correctAnswer holds for
// the right one.
//
// Everything lies under "Group Object". 3 s after a right answer it is removed, the next
// question is asked and then "QUESTIONOVER" 1.0 is sent. The game board is left as it is.
//
// Scene values: btnRectTemplate (a box collider and a text label on it or a child) and
// templateText (a text label on its root).
#include <array>
#include <string>

#include "shell/QuestionGame.h"

namespace games::clock_money {

class DigitalValues : public shell::QuestionGame {
  public:
    static constexpr std::string_view kClassName = "DigitalValues";
    std::string_view className() const override { return kClassName; }

    void SetupQuestion() override;
    using QuestionGame::spinCorrect;
    using QuestionGame::wrongAnswer;
    void spinCorrect() override;
    void wrongAnswer() override;

    std::string btnRectTemplate;
    std::string templateText;

    static constexpr std::array<engine::Vec3, 3> kButtonsAt{
        {{2.92f, 2.3f, 0}, {5.12f, 2.3f, 0}, {7.28f, 2.3f, 0}}};
    static constexpr engine::Vec3 kQuestionAt{5.12f, 5.5f, 0};
    static constexpr engine::Vec3 kNumberAt{5.12f, 4, 0};

  protected:
    void clearQuestion() override;

  private:
    // A text object under `group`, or null when the template is unknown or has no label.
    engine::GameObject* makeText(engine::Vec3 at, const std::string& text,
                                 engine::GameObject& group);
    // The question's parent removed and the next question asked, with one log line.
    void refuseQuestion(const std::string& why);

    engine::Ref<engine::GameObject> objectGroup_;
    engine::Ref<engine::GameObject> objectQuestion_;
    engine::Ref<engine::GameObject> displayNum_;
    std::array<engine::Ref<engine::GameObject>, 3> btn_;
    std::array<int, 3> digits_{};  // firstNum, secondNum, thirdNum
    std::array<int, 3> placeNum_{};
    std::string textNum_;
    int answerNum_ = 0;
};

}  // namespace games::clock_money
