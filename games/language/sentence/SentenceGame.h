#pragma once
// The base of the sentence games (the three word-class games and the punctuation game): one
// sentence of the game's bank shown as a row of word labels in two lines inside the scene's
// sentence group.
//
// OnSetupSentence, started by the game's SetupQuestion as its last step once `sentence`,
// `numArray`, `tempLength` and a fresh `wordText` are filled and the group is active and
// transparent, builds one label per token from `textTemplates` with a wait of 0.01 s after each,
// lets the game's tokenStep give it its collider and handler, and then places the labels on a
// top line (y 100) and a bottom line (y 26) that start near the group's left edge, sizes the
// group to the wider line and makes it opaque. All positions are local to the group; a label's
// pivot is its left edge at half height.
//
// Scene values: `textTemplates` (a UI object with a UiText, or another TextLabel, whose pivot is
// on its left edge at half height) and `groupGame` (a UI object with a UiRect whose pivot is at
// its horizontal centre and a CanvasGroup).
#include <array>
#include <string>
#include <vector>

#include "games/language/sentence/SentenceLayout.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "shell/QuestionGame.h"

namespace engine {
class BoxCollider2D;
class CanvasGroup;
class GameObject;
class TextLabel;
}  // namespace engine

namespace games {

class SentenceGame : public shell::QuestionGame {
  public:
    // Scene values.
    std::string textTemplates;
    engine::Ref<engine::GameObject> groupGame;

    // The sentence bank and the row shown.
    std::vector<layout::Tokens> sentence;
    int numArray = 0;
    int tempLength = 0;
    // The token labels of the shown sentence, label i at index i.
    std::array<engine::Ref<engine::GameObject>, layout::kMaxTokens> wordText;

    engine::Routine OnSetupSentence();

    // The label of token i, or null (out of range or gone).
    engine::GameObject* label(int i) const;
    engine::TextLabel* labelText(int i) const;
    engine::BoxCollider2D* labelCollider(int i) const;
    // The shown row, or an empty one when numArray is outside the bank.
    layout::Tokens shownRow() const;

  protected:
    // The game's settings of the layout.
    virtual float labelFontSize() const = 0;
    virtual int topLineCount(layout::Tokens row) const = 0;
    virtual float bottomIndent(float topWidth, float bottomWidth) const = 0;
    // After the label of token i has waited: its collider and handler.
    virtual void tokenStep(int i, engine::GameObject& label) = 0;
    // Once every label is built and measured, before the lines are placed.
    virtual void widthsMeasured(float topWidth, float bottomWidth) {
        (void)topWidth;
        (void)bottomWidth;
    }

    // Set-up steps the games share, in the order they call them.
    // Hides "gameboard" (kept for showGameboard); false, logged, when there is none.
    bool hideGameboard();
    void showGameboard();
    // Activates the group and makes it transparent; false, logged, without a group.
    bool openGroup();
    // Transparent, without its labels (the end of a question).
    void clearGroup();
    engine::CanvasGroup* groupAlpha() const;
    // The sentence group cleared, and the board shown again.
    void clearQuestion() override;

    // Why the shown row cannot be laid out (no tokens, more than the labels hold, or no label
    // template); empty when it can.
    std::string layoutRefusal() const;
    // Content this game cannot ask: the question's labels go, the board comes back, a layout
    // still running stops at its next step, and the next question is asked a frame later.
    void refuseQuestion(const std::string& why);
    // Cleared by every set-up before it builds.
    bool refused_ = false;

    static constexpr const char* kLayoutRoutine = "OnSetupSentence";

  private:
    engine::Ref<engine::GameObject> gameboard_;
};

}  // namespace games
