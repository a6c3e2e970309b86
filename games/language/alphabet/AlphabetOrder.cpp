/*
 * Runs one alphabetical-order question, from drawing a word list to asking for the next question.
 * SetupQuestion hides the game board and fills rectImage slot by slot with cards, whose
 * DragAlphabet components report back through dragRect and dropRect. A card's slot is recorded
 * twice, as its index in rectImage and as its handle's rectId, and the two must change together. A
 * release that finds the visible cards in order leads to spinCorrect, which shuts out further
 * input through solved_ and starts the closing routine.
 */
#include "games/language/alphabet/AlphabetOrder.h"

#include <algorithm>
#include <string>

#include "games/language/Gameboard.h"
#include "games/language/alphabet/DragAlphabet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/TextLabel.h"
#include "platform/tween/Tween.h"
#include "shell/AudioFx.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace games {
namespace {

constexpr float kAdPoints = 1.0f;
constexpr const char* kSuccessRoutine = "spinCorrect";
constexpr float kOvershoot = 0.3f;

bool validSlot(int slot) {
    return slot >= 0 && slot < static_cast<int>(kCardSlots);
}

}  // namespace

// Null stands both for a slot outside 0 to 6 and for an empty reference, so callers need only one
// test.
engine::GameObject* AlphabetOrder::card(int slot) const {
    return validSlot(slot) ? rectImage[static_cast<std::size_t>(slot)].get() : nullptr;
}

DragAlphabet* AlphabetOrder::cardHandle(int slot) const {
    engine::GameObject* c = card(slot);
    return c ? c->getComponent<DragAlphabet>() : nullptr;
}

void AlphabetOrder::SetupQuestion() {
    if (!gatherServices(kNeedDecider | kNeedMascot)) return;
    engine::Random::reseedFromTicks();
    // A request while this game's question is open replaces that question.
    stopRoutine(kSuccessRoutine);
    stopRoutine(kClosingRoutine);
    stopRoutine("playQuestion");
    // The cards are children of this group and go with it; the references to them are cleared just
    // below, before new cards are made.
    if (engine::GameObject* old = rectGroup.get()) engine::world().destroy(*old);
    solved_ = false;
    rectImage = {};

    engine::World& w = engine::world();
    engine::GameObject* board = words::findGameboard();
    // Kept because the board is about to be hidden and a lookup by name would no longer find it
    // when the question closes.
    gameboard_ = engine::refTo(board);
    if (!board) {
        logLine("no gameboard");
        return;
    }
    board->setActive(false);

    ranWordlist = engine::Random::range(kFirstWordList, kLastWordList + 1);
    shell::QuestionAnswerAudio::queQuestion("alphabetOrder");
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");
    shell::QuestionManager::setQuestionText("Arrange in alphabetical order");

    engine::GameObject& group = w.createObject("rectGroup");
    // Stored before any card exists, so that a set-up that stops early still leaves a group which
    // clearQuestion or the next SetupQuestion can destroy.
    rectGroup = engine::refTo(&group);
    const WordList* drawn = alphabetWordLists(ranWordlist);
    if (!drawn) {
        logLine("no word list " + std::to_string(ranWordlist));
        return;
    }
    wordList = *drawn;

    for (std::size_t i = 0; i < kCardSlots; ++i) {
        engine::GameObject* made = w.instantiate(rectTemplates, {alphabet::kColumnX, posY[i], 0});
        auto* text = made ? made->getComponentInChildren<engine::TextLabel>() : nullptr;
        if (!text) {
            logLine("no word card template " + rectTemplates);
            return;
        }
        rectImage[i] = engine::refTo(made);
        text->setText(std::string(wordList[i]));
        auto& drag = made->addComponent<DragAlphabet>();
        drag.rectId = static_cast<int>(i);
        // The key comes from the initial alone, so "easy" gets 4 whatever letters follow.
        drag.sortNum = alphabet::sortNumFor(wordList[i]);
        made->transform().setParent(&group.transform(), true);
    }
}

// Only y is tweened, so the card keeps its column. The slot indexes posY unchecked; callers must
// have validated it.
void AlphabetOrder::glide(engine::GameObject& moved, int slot) {
    engine::Tween::moveTo(moved,
                          {{"y", posY[static_cast<std::size_t>(slot)]}, {"time", kGlideSeconds}});
}

// Makes at most one swap per drag event, so a card pulled quickly over two rows needs two events
// to pass both.
void AlphabetOrder::dragRect(int rectId) {
    if (solved_ || !validSlot(rectId)) return;
    std::array<float, kCardSlots> cardY{};
    for (std::size_t i = 0; i < kCardSlots; ++i) {
        engine::GameObject* c = rectImage[i].get();
        if (!c) return;
        cardY[i] = c->transform().position().y;
    }
    // Real heights are compared, not slot heights, because a neighbour may still be gliding. With
    // the cards at rest, one dragged from slot 3 up to 5.3 has passed the card at 5.2, so n is 2
    // and that card glides down to 4.2.
    const std::optional<int> passed = alphabet::passedNeighbour(cardY, rectId);
    if (!passed) return;
    const int n = *passed;
    engine::GameObject* neighbour = card(n);
    glide(*neighbour, rectId);
    // Both handles are renumbered before the swap, while cardHandle still finds each card under
    // its old slot. Done after it, the lookups would return the opposite cards and leave the
    // numbers wrong.
    if (DragAlphabet* dragged = cardHandle(rectId)) dragged->rectId = n;
    if (DragAlphabet* other = cardHandle(n)) other->rectId = rectId;
    std::swap(rectImage[static_cast<std::size_t>(rectId)], rectImage[static_cast<std::size_t>(n)]);
}

void AlphabetOrder::dropRect(int rectId) {
    if (solved_ || !validSlot(rectId)) return;
    engine::GameObject* released = card(rectId);
    if (!released) return;
    // A released card goes to the height of the slot it holds now, which drags may have changed
    // since the press.
    glide(*released, rectId);

    std::array<int, kCardSlots> keys{};
    std::string line;
    for (int s = 0; s < static_cast<int>(kCardSlots); ++s) {
        DragAlphabet* handle = cardHandle(s);
        if (!handle) return;
        // The test reads keys by slot, not by height, so it need not wait for cards that are still
        // gliding.
        keys[static_cast<std::size_t>(s)] = handle->sortNum;
        if (s >= alphabet::kFirstVisibleSlot && s <= alphabet::kLastVisibleSlot) {
            if (!line.empty()) line += ' ';
            line += std::to_string(handle->sortNum);
        }
    }
    engine::Log::write(line);
    if (alphabet::visibleInOrder(keys)) spinCorrect();
}

void AlphabetOrder::spinCorrect() {
    if (solved_) return;
    // Set before the routine starts, so a second call cannot start it again.
    solved_ = true;
    startRoutine(successSequence(), kSuccessRoutine);
}

// Bursts come about 1, 2, 3, 4 and 5 seconds after the start, because the first wait precedes the
// first card and none follows the last. The closing wait of 3 seconds is then added.
engine::Routine AlphabetOrder::successSequence() {
    mascotYes();
    shell::QuestionAnswerAudio::playPositiveAudio();
    shell::AudioFx::playCorrectAudio();
    // Every card, the parked ones too, stops taking presses.
    for (std::size_t i = 0; i < kCardSlots; ++i) {
        engine::GameObject* c = rectImage[i].get();
        if (auto* box = c ? c->getComponent<engine::BoxCollider2D>() : nullptr) {
            box->setEnabled(false);
        }
    }
    co_await engine::WaitSeconds{kBurstInterval};
    for (int s = alphabet::kFirstVisibleSlot; s <= alphabet::kLastVisibleSlot; ++s) {
        if (engine::GameObject* c = card(s)) {
            // The position is read here, ahead of the destroy that follows.
            startRoutine(shell::ParticleManager::playParticle("blast", c->transform().position()),
                         "blast");
            engine::world().destroy(*c);
        }
        shell::AudioFx::playCorrectAudio();
        if (s < alphabet::kLastVisibleSlot) co_await engine::WaitSeconds{kBurstInterval};
    }
    finishQuestion();
    delayedDestroyObjects();
}

void AlphabetOrder::clearQuestion() {
    if (engine::GameObject* group = rectGroup.get()) engine::world().destroy(*group);
    rectGroup = {};
}

void AlphabetOrder::delayedDestroyObjects() {
    closeAfter(kClosingWait, [this] {
        sendQuestionOver(kAdPoints);
        if (engine::GameObject* board = gameboard_.get()) board->setActive(true);
        if (engine::GameObject* group = rectGroup.get()) engine::world().destroy(*group);
        askNextQuestion();
    });
}

// Returns no moves once the question is solved, while a visible card is missing or gliding, or
// when the order is already right.
std::vector<shell::ChildMove> AlphabetOrder::childMoves() {
    std::vector<shell::ChildMove> moves;
    if (solved_) return moves;
    // The visible cards by slot, and where each belongs once sorted.
    std::array<int, kCardSlots> keys{};
    for (int s = alphabet::kFirstVisibleSlot; s <= alphabet::kLastVisibleSlot; ++s) {
        engine::GameObject* c = card(s);
        DragAlphabet* handle = cardHandle(s);
        if (!c || !handle) return moves;
        // Wait for the cards to settle, as a child waits for the gliding ones.
        if (engine::Tween::count(*c) > 0) return moves;
        keys[static_cast<std::size_t>(s)] = handle->sortNum;
    }
    const std::optional<alphabet::CardMove> next = alphabet::nextMoveTowardsOrder(keys);
    if (!next) return moves;
    // A little beyond the row, as a finger overshoots: level with a card passes none.
    const float overshoot = next->to < next->from ? kOvershoot : -kOvershoot;
    // Slot heights fall as slot numbers rise, so a move to a lower slot number overshoots upwards.
    // From slot 4 to slot 2 the target is 5.2 + 0.3 = 5.5, past the card at 5.2 but short of the
    // one at 6.2 in slot 1.
    moves.push_back(shell::ChildMove::drag(
        *card(next->from),
        {alphabet::kColumnX, posY[static_cast<std::size_t>(next->to)] + overshoot}, true));
    // Pressing a card and letting go where it is: the order test runs and nothing happens.
    moves.push_back(shell::ChildMove::tap(*card(next->from), false));
    return moves;
}

}  // namespace games
