#pragma once
// The spelling game: a picture, a row of letter slots with faint ghost letters, one letter tile
// per letter of the picture's word scattered above the row, and a replay button. The child drags
// each tile onto a slot; a drop on a free slot of the same letter snaps it in, any other drop near
// a slot sends it home. When every letter is placed the word is spelled back: in slot order each
// tile bounces while its letter is spoken, then the word is spoken, and 4 s later the next
// question is asked. The component sits on "GameManager"; it uses neither AnswerVars nor NewTouch.
//
// Road of a question: SetupQuestion hides "gameboard", draws a picture of spriteList and builds
// under "groupObject": "word pic", "replaybtn" (with an instance of this component whose
// audiotype is "replay"), "frame", and per letter i "letter bg i" at (xPos i, 2.2), its ghost
// letter and the tile at its home (with a DragSpelling of spriteNumber i). A tile's release calls
// checkPosition; after the last right drop the spell-back runs (startCounting) and, 4 s after the
// word, delayedDestroyObjects sends "QUESTIONOVER" 1.0, shows the board, removes the question and
// asks the next.
//
// Scene values: spriteList (the word pictures; a picture's name after its group, "spelling/cat"
// -> "cat", is its word; a missing picture, and one whose word is not 1 to 6 letters "a" to
// "z" (a seventh slot would lie off the screen), is refused with a log line when the game
// starts; with none left, or a list below short of a picture, a question is skipped), imageList
// ([0] frame, [1] slot background, [2] replay button), lettersList and lettersDragList (26 ghost
// letters and 26 tiles, "a" to "z").
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/SpriteList.h"
#include "shell/QuestionGame.h"

namespace games {

class SpellingGame : public shell::QuestionGame {
  public:
    static constexpr std::string_view kClassName = "SpellingGame";
    static constexpr const char* kReplay = "replay";
    static constexpr const char* kLetter = "letter";

    std::string_view className() const override { return kClassName; }
    void start() override;
    void SetupQuestion() override;
    void onPointerDown() override;

    // The drop test for tile `letterNumber`, called by its DragSpelling on release.
    void checkPosition(int letterNumber);
    static int letterReturn(std::string_view letter);

    // Right drags of the open question (each unplaced tile to a free slot of its letter) and
    // wrong ones (to a slot of another letter).
    std::vector<shell::ChildMove> childMoves() override;

    engine::SpriteList spriteList;
    engine::SpriteList imageList;
    engine::SpriteList lettersList;
    engine::SpriteList lettersDragList;
    // "replay" on the replay button's instance, "letter" on a tile's, empty elsewhere.
    std::string audiotype;

    // The current question, for the scene's tests.
    const std::string& word() const { return word_; }
    int correctLetter() const { return correctLetter_; }
    engine::GameObject* tile(std::size_t i) const { return toDragLetters_.at(i).get(); }
    engine::GameObject* slot(std::size_t i) const { return letterBg_.at(i).get(); }
    engine::GameObject* ghost(std::size_t i) const { return letterObject_.at(i).get(); }
    engine::GameObject* replayButton() const { return replyBtn_.get(); }

  protected:
    void clearQuestion() override;

  private:
    // Drops the pictures no question can ask; once.
    void refuseUnaskablePictures();
    engine::GameObject& makeSprite(const char* name, const engine::SpriteList& list,
                                   std::size_t index, engine::Vec3 at, int order);
    bool slotFree(std::size_t i) const;
    void spellBack();
    engine::Routine startCounting(engine::Ref<engine::GameObject> tile, int num);
    engine::Routine delayedDestroyObjects();

    bool picturesChecked_ = false;
    engine::Ref<engine::GameObject> gameboard_;
    int totalWord_ = 0;
    std::string word_;
    engine::Ref<engine::GameObject> wordPic_;
    engine::Ref<engine::GameObject> frame_;
    engine::Ref<engine::GameObject> groupObject_;
    engine::Ref<engine::GameObject> replyBtn_;
    std::vector<engine::Ref<engine::GameObject>> letterObject_;
    std::vector<engine::Ref<engine::GameObject>> letterBg_;
    std::vector<engine::Ref<engine::GameObject>> toDragLetters_;
    int totalLetterLenght_ = 0;
    int correctLetter_ = 0;
    bool spelledBack_ = false;
    std::vector<int> referenceNum_;
};

}  // namespace games
