#pragma once
// The question shared by the two games of the tenses category: a sentence and a row of answer
// buttons; the child taps the button that answers it. The game's row of parameters
// (TensesVariant) says which bank and rows, what the sentence shows, which buttons and keys,
// and what the right tap does. The component sits on "GameManager".
//
// Road of a question: SetupQuestion hides "gameboard", draws a row and builds it under "tenses
// group": the sentence from TextTemplates and the buttons from rectTemplates, each with a
// NewTouch of the game's tap key and its answer number; the right one's number goes into
// AnswerVars::correctAnswer. NewTouch calls spinCorrect or wrongAnswer (a wrong button then
// drops away). A right answer switches every button off, shows the variant's reward and the
// "blast" at the right button, praises, and 4 s later sends "QUESTIONOVER" 1.0, shows the
// board, removes the question and asks the next. A row that has no right button, or a template
// that is missing, skips to the next question with one log line.
//
// Scene values: TextTemplates (a text label on the object) and rectTemplates (a sprite, a box
// collider and a text label in a child), by template name.
#include <string>
#include <vector>

#include "games/language/tenses/TensesVariant.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/QuestionGame.h"

namespace games {

class TensesGame : public shell::QuestionGame {
  public:
    explicit TensesGame(const TensesVariant& variant);

    std::string_view className() const override { return variant_.className; }
    const TensesVariant& variant() const { return variant_; }

    void SetupQuestion() override;
    using QuestionGame::spinCorrect;
    using QuestionGame::wrongAnswer;
    void spinCorrect() override;
    // The try-again voice, the wrong sound and the mascot's "No".
    void wrongAnswer() override;

    // Refills the fragment lists of the bank.
    void setSentence();

    std::string TextTemplates;
    std::string rectTemplates;

    // The current question, for the scene's tests and the scripted player.
    int ranPlace() const { return ranPlace_; }
    int row() const { return row_; }
    engine::GameObject* button(std::size_t k) const { return btn_.at(k).get(); }
    engine::GameObject* textQuestion() const { return textQuestion_.get(); }
    // The whole sentence after one blank, shown once the blank is answered.
    const std::string& allSentence() const { return allSentence_; }

  private:
    void buildQuestion(int row);
    // The answer number the row's right button carries; -1 when none does.
    int rightAnswerOf(std::size_t row) const;
    void showReward(engine::GameObject* right);
    void clearQuestion() override;
    void endQuestion();
    // Content this game cannot ask: what the question built goes, the board comes back, and the
    // next question is asked a frame later.
    void refuse(const std::string& why);

    const TensesVariant& variant_;
    std::vector<TensesRow> bank_;
    int ranPlace_ = -1;
    int row_ = -1;
    std::string allSentence_;
    std::vector<engine::Ref<engine::GameObject>> btn_;  // btn1 ..
    std::vector<std::vector<std::string>> sentences_;
    engine::Ref<engine::GameObject> textQuestion_;
    // The board hidden while a question is open, and the parent of the question's objects.
    engine::Ref<engine::GameObject> gameboard_;
    engine::Ref<engine::GameObject> objGroup_;
};

}  // namespace games
