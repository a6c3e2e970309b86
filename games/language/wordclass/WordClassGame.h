#pragma once
// The word-class question shared by NounGame, VerbGame and AdjectiveGame: one sentence of the
// game's bank laid out in two lines (SentenceGame), every token label an answer with a NewTouch
// of the game's tap key, answer number 1 for a target word (a token equal to an entry of the
// answer list) and 0 for any other token; AnswerVars::correctAnswer is 1. A found word turns
// blue, a wrong one red; once the last target word is found every label is locked and, 3 s
// later, the group is cleared, "QUESTIONOVER" 1.0 sent, the board shown and the next question
// asked.
//
// The target words are counted when the question is set up, so that taps on labels built
// early cannot end it before the last label is there.
#include <array>
#include <span>
#include <string_view>

#include "games/language/sentence/SentenceGame.h"
#include "games/language/wordclass/WordClassVariant.h"
#include "platform/core/Math.h"

namespace games {

class WordClassGame : public SentenceGame {
  public:
    // A found word turns blue, a wrongly tapped one a deep red, as clear on the sky as the black
    // of the other words.
    static constexpr engine::Color kFoundColour{0, 0, 1, 1};
    static constexpr engine::Color kWrongColour{0.72f, 0, 0, 1};

    explicit WordClassGame(const WordClassVariant& variant);

    std::string_view className() const override { return variant_.className; }
    const WordClassVariant& variant() const { return variant_; }

    void SetupQuestion() override;
    using QuestionGame::spinCorrect;
    using QuestionGame::wrongAnswer;
    void spinCorrect(int wordNum) override;
    void wrongAnswer(int wordNum) override;

    // 1 when token `num` of the shown row is a target word, else 0.
    int checkWordString(std::string_view wordCheck, int num) const;
    // 1 when the token is a lone mark, else 0.
    int checkPunctuation(std::string_view wordCheck, int num) const;
    // Fills the sentence bank again.
    void setArray();

    int valWords = 0;
    int totalAnswer = 0;
    int CorrectPick = 0;
    std::span<const std::string_view> answerArray;
    std::array<std::string_view, 6> punctuationMark = layout::kMarks;

  protected:
    float labelFontSize() const override { return kFontSize; }
    int topLineCount(layout::Tokens row) const override;
    float bottomIndent(float topWidth, float bottomWidth) const override;
    void tokenStep(int i, engine::GameObject& label) override;
    void widthsMeasured(float topWidth, float bottomWidth) override;

  private:
    static constexpr float kFontSize = 50;
    bool questionDone() const { return totalAnswer > 0 && CorrectPick >= totalAnswer; }
    void delayedDestroyObjects();

    const WordClassVariant& variant_;
};

}  // namespace games
