#pragma once
// What a drag handler's release calls on the punctuation game: the game class registered as
// "PunctuationGame" derives from this as well as from QuestionGame, so the shell reaches its
// drop test without knowing the game.
namespace shell {

class PunctuationDropTarget {
  public:
    static constexpr const char* kGameClassName = "PunctuationGame";

    virtual ~PunctuationDropTarget() = default;
    // The drop test for the piece made for the mark at token index `num`.
    virtual void dropPunctuation(int num) = 0;
};

}  // namespace shell
