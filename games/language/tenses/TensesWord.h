#pragma once
// The tenses game that names a sentence's tense: a whole sentence and three buttons "Past",
// "Present" and "Future" (answer numbers 1, 2, 3); the right one is the sentence's tense. The
// question line is "Choose the right answer.". The component sits on "GameManager".
//
// Road of a question: SetupQuestion hides "gameboard", draws any row 0 to 28 of the bank and
// builds it under "tenses group": the sentence from TextTemplates at (5.02, 4.5, 1) and the
// three buttons from rectTemplates. NewTouch ("tensesWord") calls spinCorrect or wrongAnswer (a
// wrong button then drops away). A right answer grows the right button to (2, 2, 2) over 0.5 s
// and, 1 s after the tap, shrinks it to (1.4, 1.2, 1) over 0.5 s, hides the other two, and 4 s
// later sends "QUESTIONOVER" 1.0, shows the board, removes the question and asks the next.
//
// Scene values: TextTemplates (a text label on the object) and rectTemplates (a sprite, a box
// collider and a text label in a child), by template name.
#include <array>
#include <string>
#include <vector>

#include "games/language/tenses/TensesGame.h"
#include "platform/core/Ref.h"

namespace games {

class TensesWord : public TensesGame {
  public:
    static constexpr std::string_view kClassName = "TensesWord";
    static constexpr const char* kTapKey = "tensesWord";
    static constexpr std::size_t kRows = 29;

    TensesWord();

    std::string_view className() const override { return kClassName; }
    void SetupQuestion() override;
    using QuestionGame::spinCorrect;
    void spinCorrect() override;

    void setSentence();

    std::string TextTemplates;
    std::string rectTemplates;

    int ranPlace() const { return ranPlace_; }
    int row() const { return row_; }
    engine::GameObject* button(std::size_t k) const { return btn_.at(k).get(); }
    engine::GameObject* textQuestion() const { return textQuestion_.get(); }

  private:
    void buildQuestion(int row);

    int ranPlace_ = -1;
    int row_ = -1;
    std::array<engine::Ref<engine::GameObject>, 3> btn_;  // btn1 .. btn3
    std::array<std::vector<std::string>, kRows> sentences_;
    std::array<std::array<std::string, 2>, kRows> answerSentence_;
    engine::Ref<engine::GameObject> textQuestion_;
};

}  // namespace games
