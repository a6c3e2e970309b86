#pragma once
// The punctuation drag game: a sentence of the bank laid out in two lines (SentenceGame) with
// every mark drawn fully transparent, an open punctuation slot; for each mark a larger piece of
// the same mark lies in the tray below the sentence (local y -200, one every 200 from x -200).
// The child drags a piece (DragScript) into the sentence: released nearer than 0.5 world units
// to an open slot of its own mark, the slot shows the mark and the piece goes, with a burst,
// the correct sound and the mascot's "Yes"; released anywhere else the wrong sound and "No"
// follow and the piece stays where it was let go (back in the tray when let go on a button,
// such as the home button, or beyond the window's edge). Once every slot is filled the praise voice
// plays and, 3 s later, the sentence is cleared and the next question asked.
//
// The marks are counted when the question is set up, so the question cannot end before its
// last piece has been made.
#include <array>
#include <string_view>

#include "games/language/sentence/SentenceGame.h"
#include "shell/drag/PunctuationDropTarget.h"

namespace games {

class PunctuationGame : public SentenceGame, public shell::PunctuationDropTarget {
  public:
    static constexpr std::string_view kClassName = "PunctuationGame";
    std::string_view className() const override { return kClassName; }

    PunctuationGame();

    void SetupQuestion() override;
    void setArray();
    // True when token `num` of the shown row is one of the six marks.
    bool checkPunctuation2(std::string_view wordCheck, int num) const;
    // The token step's mark test: makes the piece of a mark token.
    bool checkPunctuation(std::string_view wordCheck, int num);
    void addPunctuation(std::string_view punc, int num, int postNum);
    void dropPunctuation(int num) override;
    using QuestionGame::spinCorrect;
    void spinCorrect(int wordNum) override;

    std::vector<shell::ChildMove> childMoves() override;

    // The piece made for the mark at token index i, or null.
    engine::GameObject* piece(int i) const;

    std::array<engine::Ref<engine::GameObject>, layout::kMaxTokens> puctuation;
    int valWords = 0;
    int totalAnswer = 0;
    int CorrectPick = 0;
    std::array<float, 6> punctuationPos{3, 4, 5, 6, 7, 8};
    std::array<std::string_view, 6> answerArray = layout::kMarks;
    float postX = kFirstTrayX;

    static constexpr float kFirstTrayX = -200;
    static constexpr float kTrayStep = 200;
    static constexpr float kTrayY = -200;
    // A piece is placed when released nearer than this to its slot, in world units.
    static constexpr float kDropDistance = 0.5f;

  protected:
    float labelFontSize() const override;
    int topLineCount(layout::Tokens row) const override;
    float bottomIndent(float topWidth, float bottomWidth) const override;
    void tokenStep(int i, engine::GameObject& label) override;

  private:
    engine::Routine OnAddCollitio(int num);
    void fillSlot(int slot, int num);
    void delayedDestroyObjects();

    // Pieces made so far in this question: the next piece's place in the tray.
    int piecesMade_ = 0;
    // The tray x of the piece made for the mark at token index i.
    std::array<float, layout::kMaxTokens> trayX_{};
};

}  // namespace games
