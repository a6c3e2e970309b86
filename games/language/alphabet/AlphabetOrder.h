#pragma once
// The alphabetical-order game: one of twelve word lists on seven word cards stacked in one
// column at x 5.12, one card per slot (CardColumn.h); slots 1 to 5 are the visible rows, 0 and 6
// park a card far above and below. The child drags a card up or down (DragAlphabet); when it
// passes a neighbouring row the two change slots and the neighbour glides into the slot the
// dragged card left. The parked cards never swap, so the rows keep their five words. Every release
// settles the card and tests the five visible cards: when their initials rise strictly from top to
// bottom the mascot cheers, the cards burst one a second from the top, and 3 s after the last burst
// the next question follows.
//
// Once a question is solved its cards take no more presses and the column no more drags or
// releases, so one question cannot be solved twice.
#include <array>
#include <string>
#include <string_view>

#include "games/language/alphabet/AlphabetWordLists.h"
#include "games/language/alphabet/CardColumn.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "shell/QuestionGame.h"

namespace engine {
class GameObject;
}

namespace games {

class DragAlphabet;

class AlphabetOrder : public shell::QuestionGame {
  public:
    static constexpr std::string_view kClassName = "AlphabetOrder";
    std::string_view className() const override { return kClassName; }

    void SetupQuestion() override;
    // The card in slot rectId moved (each drag event) or was let go.
    void dragRect(int rectId);
    void dropRect(int rectId);
    // Starts the success sequence (the routine "spinCorrect").
    using QuestionGame::spinCorrect;
    void spinCorrect() override;

    std::vector<shell::ChildMove> childMoves() override;

    // The card in a slot, or null.
    engine::GameObject* card(int slot) const;
    DragAlphabet* cardHandle(int slot) const;
    bool solved() const { return solved_; }

    // Scene value: the word card template (a box collider and a text label among its children).
    std::string rectTemplates;

    engine::Ref<engine::GameObject> rectGroup;
    std::array<engine::Ref<engine::GameObject>, kCardSlots> rectImage;
    WordList wordList{};
    int ranWordlist = 0;
    std::array<float, kCardSlots> posY = alphabet::kSlotY;
    const std::array<std::string_view, 26>& countingbyLetters = alphabet::letters();

    static constexpr float kGlideSeconds = 1.0f;
    static constexpr float kBurstInterval = 1.0f;
    static constexpr float kClosingWait = 3.0f;

  protected:
    void clearQuestion() override;

  private:
    engine::Routine successSequence();
    void delayedDestroyObjects();
    void glide(engine::GameObject& card, int slot);

    engine::Ref<engine::GameObject> gameboard_;
    bool solved_ = false;
};

}  // namespace games
