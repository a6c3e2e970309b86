#pragma once
// The synonym and antonym balloons: a question names a word and asks for its antonym (3 times in
// 5) or its synonym; four balloons with words rise from below the screen, and once the last has
// arrived (2.3 s) the child taps the balloon with the matching word. A wrong balloon vanishes
// with a red splat; the right one bursts, and 3 s later the question is cleared and the next one
// asked. The component sits on "GameManager".
//
// Road of a question: SetupQuestion hides "gameboard", draws the kind, the right slot c (0 to 3,
// written to AnswerVars::correctAnswer) and four table rows (different, none numbered c, four
// different words), builds four balloons from ballonTemplate under "balloon Group" at y -5 and
// moves them up to y 3.5. The fourth balloon's tween calls completeTrans on "GameManager", which
// gives every balloon its NewTouch ("synAntonyms", answer number = slot); NewTouch calls
// spinCorrect or wrongAnswer(slot).
//
// Scene value: ballonTemplate (a sprite with a box collider and a text label in a child), by
// template name.
#include <array>
#include <span>
#include <string>

#include "games/language/synonyms/WordPairs.h"
#include "platform/core/Ref.h"
#include "shell/QuestionGame.h"

namespace games {

class SynAntonyms : public shell::QuestionGame {
  public:
    static constexpr std::string_view kClassName = "SynAntonyms";
    static constexpr const char* kTapKey = "synAntonyms";
    // The callable name the fourth balloon's tween completes with.
    static constexpr const char* kCompleteTrans = "completeTrans";

    std::string_view className() const override { return kClassName; }
    void awake() override;
    void SetupQuestion() override;
    using QuestionGame::spinCorrect;
    using QuestionGame::wrongAnswer;
    void spinCorrect() override;
    void wrongAnswer(int number) override;
    // Makes the four balloons answerable.
    void completeTrans();

    std::string ballonTemplate;

    // The current question, for the scene's tests.
    int ranType() const { return ranType_; }
    const std::string& findText() const { return findText_; }
    const std::array<int, 4>& numWords() const { return numWords_; }
    std::span<const WordPair> words() const { return words_; }
    engine::GameObject* balloon(std::size_t slot) const { return btn_.at(slot).get(); }

  protected:
    void clearQuestion() override;

  private:
    void endQuestion();
    // Content this game cannot ask: the balloons go, the board comes back, and the next question
    // is asked a frame later.
    void refuse(const std::string& why);
    void splatAbove(engine::Vec3 position);

    engine::Ref<engine::GameObject> gameboard_;
    int ranType_ = 0;
    std::array<engine::Ref<engine::GameObject>, 4> btn_;  // btn1 .. btn4
    engine::Ref<engine::GameObject> balloonGroup_;
    std::span<const WordPair> words_;
    std::array<int, 4> numWords_{};
    std::string findText_;
};

}  // namespace games
