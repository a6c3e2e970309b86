#pragma once
// The tenses game that completes a sentence: a sentence with its verb replaced by "______" and
// four buttons with four forms of a verb; the child taps the form that fills the blank. The
// question line names the tense asked for ("Past Tense"). The component sits on "GameManager".
//
// Road of a question: SetupQuestion hides "gameboard", draws a row 2 to 27 of the bank and
// builds it under "tenses group": the sentence from TextTemplates at (5.02, 5) and four buttons
// from rectTemplates, answer numbers 0 to 3 by position, the right one's position in
// AnswerVars::correctAnswer. NewTouch ("tensesSentence") calls spinCorrect or wrongAnswer (a
// wrong button then drops away). A right answer completes the sentence, hides the buttons, and
// 4 s later sends "QUESTIONOVER" 1.0, shows the board, removes the question and asks the next.
//
// Scene values: TextTemplates (a text label on the object) and rectTemplates (a sprite, a box
// collider and a text label in a child), by template name.
#include <array>
#include <string>
#include <vector>

#include "games/language/tenses/TensesGame.h"
#include "platform/core/Ref.h"

namespace games {

class TensesSentence : public TensesGame {
  public:
    static constexpr std::string_view kClassName = "TensesSentence";
    static constexpr const char* kTapKey = "tensesSentence";
    static constexpr std::size_t kRows = 28;

    TensesSentence();

    std::string_view className() const override { return kClassName; }
    void SetupQuestion() override;
    using QuestionGame::spinCorrect;
    void spinCorrect() override;

    // Refills the fragment lists of the bank.
    void setSentence();

    std::string TextTemplates;
    std::string rectTemplates;

    // The current question, for the scene's tests and the scripted player.
    int ranPlace() const { return ranPlace_; }
    int row() const { return row_; }
    engine::GameObject* button(std::size_t k) const { return btn_.at(k).get(); }
    engine::GameObject* textQuestion() const { return textQuestion_.get(); }
    const std::string& allSentence() const { return allSentence_; }

  private:
    void buildQuestion(int row);

    int ranPlace_ = -1;
    int row_ = -1;
    std::string allSentence_;
    std::array<engine::Ref<engine::GameObject>, 4> btn_;  // btn1 .. btn4
    // Slot 28 stays empty.
    std::array<std::vector<std::string>, kRows + 1> sentences_;
    std::array<std::array<std::string, 2>, kRows> answerSentence_;
    std::array<std::array<std::string, 4>, kRows> selectWords_;
    engine::Ref<engine::GameObject> textQuestion_;
};

}  // namespace games
