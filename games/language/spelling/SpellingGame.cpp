/*
 * Builds one spelling question, judges each dropped tile and runs the timed spell-back that leads
 * to the next question. SetupQuestion fills three vectors indexed by letter: ghosts, slot
 * backgrounds and tiles. A tile keeps its number for the whole question, while referenceNum_
 * records which tile ended in which slot. Whether a slot is free has no flag of its own: the
 * ghost's collider is that state, written by checkPosition and read by slotFree. Replay button,
 * ghosts and tiles carry this component too, but the question's state lives in the instance that
 * ran SetupQuestion.
 */
#include "games/language/spelling/SpellingGame.h"

#include "games/language/spelling/DragSpelling.h"
#include "games/language/spelling/SpellingLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "shell/AudioFx.h"
#include "shell/AudioManager.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"
#include "shell/drag/PieceRules.h"

namespace games {
namespace {

// Shares x and y with kFrameAt so that the picture sits in its frame; move the two together.
constexpr engine::Vec3 kWordPicAt{8.0f, 4.5f, -0.5f};
constexpr engine::Vec3 kWordPicScale{0.4f, 0.4f, 1.0f};
constexpr engine::Vec3 kReplayAt{0.8f, 4.0f, -1.0f};
constexpr engine::Vec3 kFrameAt{8.0f, 4.5f, 0};
constexpr engine::Vec3 kSlotScale{0.8f, 0.8f, 1.0f};
constexpr float kGhostDepth = -0.5f;
constexpr engine::Color kGhostColour{1, 1, 1, 0.5f};
constexpr engine::Color kGone{1, 1, 1, 0};

// imageList entries.
constexpr std::size_t kFrame = 0;
constexpr std::size_t kSlotBackground = 1;
constexpr std::size_t kReplayButton = 2;
constexpr std::size_t kLetters = 26;

// Back to front: the frame and the slots, the picture and the ghost letters, then the tiles.
constexpr int kFrameOrder = 1;
constexpr int kPictureOrder = 2;
constexpr int kTileOrder = 3;

// The spell-back: letter num (from 1) is spoken num + 2 s after the last drop, the word 1.5 s
// after the last letter, and the question ends 4 s after that.
constexpr float kFirstLetterWait = 2.0f;
constexpr float kBounceHeight = 0.3f;
// The rise and the fall each take this long, so one bounce lasts 1 s, the gap between two letters,
// and ends as the next tile starts.
constexpr float kBounceSeconds = 0.5f;
constexpr float kWordWait = 1.5f;
constexpr float kClosingWait = 4.0f;
constexpr float kAdPoints = 1.0f;

// The word a picture asks: its name after its group.
std::string wordOf(const engine::Sprite& picture) {
    // A name without a slash is used whole; one that ends in a slash gives an empty word, which
    // fitsTheSlots refuses.
    const std::string& name = picture.name();
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The list holds `count` pictures, none of them missing.
bool allPictures(const engine::SpriteList& list, std::size_t count) {
    if (list.size() < count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!list.at(i)) return false;
    }
    return true;
}

void switchColliderOff(engine::GameObject* object) {
    if (!object) return;
    if (auto* box = object->getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
}

}  // namespace

int SpellingGame::letterReturn(std::string_view letter) {
    return letterIndex(letter);
}

// Ghosts leave audiotype empty too, so the object is compared with the manager as well; otherwise
// each ghost's instance would run the check on its own list.
void SpellingGame::start() {
    QuestionGame::start();
    if (audiotype.empty() && &gameObject() == gameManager()) refuseUnaskablePictures();
}

// Rebuilds the list in its old order, so an index into spriteList from before this call may no
// longer hold. SetupQuestion calls it too, in case start has not; the flag makes a repeated call
// return at once, so a list assigned later is not filtered here.
void SpellingGame::refuseUnaskablePictures() {
    if (picturesChecked_) return;
    picturesChecked_ = true;
    engine::SpriteList askable;
    for (const auto& picture : spriteList) {
        if (!picture) {
            logLine("a word picture is missing; refused");
            continue;
        }
        const std::string word = wordOf(*picture);
        if (!fitsTheSlots(word)) {
            logLine("picture " + picture->name() + ": its word is not 1 to " +
                    std::to_string(kLettersOnScreen) + " letters a to z; refused");
            continue;
        }
        askable.add(picture);
    }
    spriteList = std::move(askable);
}

engine::GameObject& SpellingGame::makeSprite(const char* name, const engine::SpriteList& list,
                                             std::size_t index, engine::Vec3 at, int order) {
    engine::GameObject& object = engine::world().createObject(name);
    auto& sprite = object.addComponent<engine::SpriteRenderer>();
    if (index < list.size()) sprite.setSprite(list.at(index));
    sprite.setSortingOrder(order);
    object.transform().setPosition(at);
    return object;
}

void SpellingGame::SetupQuestion() {
    if (!gatherServices(kNeedDecider | kNeedMascot)) return;
    refuseUnaskablePictures();
    // These checks, and the one on the drawn picture, stand before the board is hidden and objects
    // are made, so a skipped question leaves nothing half built.
    if (spriteList.empty()) {
        skipQuestion("no word picture to ask");
        return;
    }
    if (!allPictures(imageList, kReplayButton + 1) || !allPictures(lettersList, kLetters) ||
        !allPictures(lettersDragList, kLetters)) {
        skipQuestion("needs 3 pictures in imageList and 26 in each letter list");
        return;
    }
    engine::World& w = engine::world();
    engine::Random::reseedFromTicks();
    // A list set after the start is judged picture by picture, as it is drawn.
    const int drawn = engine::Random::range(0, static_cast<int>(spriteList.size()));
    const auto& drawnPicture = spriteList.at(static_cast<std::size_t>(drawn));
    if (!drawnPicture || !fitsTheSlots(wordOf(*drawnPicture))) {
        skipQuestion(drawnPicture ? "picture " + drawnPicture->name() + " does not fit the slots"
                                  : "a word picture is missing");
        return;
    }
    // find sees active objects only, so when the board is still hidden the reference from an
    // earlier question is kept.
    if (engine::GameObject* board = w.find(shell::objects::kGameboard)) {
        gameboard_ = engine::refTo(board);
    }
    if (engine::GameObject* board = gameboard_.get()) board->setActive(false);
    shell::QuestionManager::setQuestionText("Spell the word ...");
    // A total of 0 counts as not complete in checkPosition, which keeps 0 letters placed of 0 from
    // ending the question.
    totalLetterLenght_ = 0;
    correctLetter_ = 0;
    spelledBack_ = false;

    engine::GameObject& group = w.createObject("groupObject");
    // Each object made below hangs under this one, the ghosts through their slot backgrounds, so
    // destroying the group clears the question.
    groupObject_ = engine::refTo(&group);

    totalWord_ = drawn;
    const auto picture = static_cast<std::size_t>(totalWord_);
    word_ = wordOf(*spriteList.at(picture));
    engine::Log::write(spriteList.at(picture)->name());
    // Logs the length of the built-in word table, 57, not the number of pictures in spriteList.
    engine::Log::write(std::to_string(spellingWords().size()));

    engine::GameObject& pic =
        makeSprite("word pic", spriteList, picture, kWordPicAt, kPictureOrder);
    pic.transform().setLocalScale(kWordPicScale);
    pic.transform().setParent(&group.transform());
    wordPic_ = engine::refTo(&pic);

    engine::GameObject& replay = w.createObject("replaybtn");
    replay.addComponent<engine::BoxCollider2D>();
    // This instance is here for its audiotype: onPointerDown answers a press for that value alone.
    // It has no word of its own and replays what queQuestion queued.
    replay.addComponent<SpellingGame>().audiotype = kReplay;
    auto& replaySprite = replay.addComponent<engine::SpriteRenderer>();
    if (kReplayButton < imageList.size()) replaySprite.setSprite(imageList.at(kReplayButton));
    replaySprite.setSortingOrder(kPictureOrder);
    replay.transform().setPosition(kReplayAt);
    replay.transform().setParent(&group.transform());
    replyBtn_ = engine::refTo(&replay);

    engine::GameObject& frame = makeSprite("frame", imageList, kFrame, kFrameAt, kFrameOrder);
    frame_ = engine::refTo(&frame);

    const std::size_t letters = word_.size();
    // assign also drops the references of the last question, so the three vectors match word_ in
    // length, which the at(i) calls in checkPosition and childMoves rely on.
    letterObject_.assign(letters, {});
    letterBg_.assign(letters, {});
    toDragLetters_.assign(letters, {});
    totalLetterLenght_ = static_cast<int>(letters);
    frame.transform().setParent(&group.transform());

    shell::QuestionAnswerAudio::queQuestion("spelling", word_);
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");

    // Indexed by slot, holding the number of the tile placed there. The zeros are placeholders;
    // spellBack reads the entries after each slot has been filled.
    referenceNum_.assign(letters, 0);

    for (std::size_t i = 0; i < letters; ++i) {
        const std::string letter(1, word_[i]);
        const auto index = static_cast<std::size_t>(letterReturn(letter));

        engine::GameObject& bg = makeSprite(("letter bg " + std::to_string(i)).c_str(), imageList,
                                            kSlotBackground, slotPosition(i), kFrameOrder);
        bg.transform().setLocalScale(kSlotScale);
        letterBg_[i] = engine::refTo(&bg);

        engine::GameObject& ghost = w.createObject("letter " + letter);
        auto& ghostSprite = ghost.addComponent<engine::SpriteRenderer>();
        ghost.addComponent<SpellingGame>();
        // While this collider is enabled slot i is free; a right drop switches it off.
        ghost.addComponent<engine::BoxCollider2D>();
        if (index < lettersList.size()) ghostSprite.setSprite(lettersList.at(index));
        ghostSprite.setColor(kGhostColour);
        ghostSprite.setSortingOrder(kPictureOrder);
        ghost.transform().setPosition({xPos.at(i), kSlotY, kGhostDepth});
        letterObject_[i] = engine::refTo(&ghost);

        engine::GameObject& tile = w.createObject("letter " + letter);
        tile.addComponent<engine::BoxCollider2D>();
        tile.addComponent<SpellingGame>().audiotype = kLetter;
        auto& tileSprite = tile.addComponent<engine::SpriteRenderer>();
        if (index < lettersDragList.size()) tileSprite.setSprite(lettersDragList.at(index));
        tileSprite.setSortingOrder(kTileOrder);
        tile.transform().setPosition(tileHome(i));
        tile.addComponent<DragSpelling>().spriteNumber = static_cast<int>(i);
        toDragLetters_[i] = engine::refTo(&tile);

        ghost.transform().setParent(&bg.transform());
        bg.transform().setParent(&group.transform());
        tile.transform().setParent(&group.transform());
    }
}

void SpellingGame::onPointerDown() {
    if (audiotype != kReplay) return;
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");
}

// Also false for an index past the word, a destroyed ghost or one without a collider, so such a
// slot takes no tile.
bool SpellingGame::slotFree(std::size_t i) const {
    engine::GameObject* ghost = i < letterObject_.size() ? letterObject_[i].get() : nullptr;
    auto* box = ghost ? ghost->getComponent<engine::BoxCollider2D>() : nullptr;
    return box && box->enabled();
}

// Judges the tile where it was let go, then fixes it in the slot, sends it home, or leaves it
// where it lies unless mustGoBack says otherwise. The completion test at the end follows each of
// these outcomes.
void SpellingGame::checkPosition(int letterNumber) {
    if (letterNumber < 0 || static_cast<std::size_t>(letterNumber) >= toDragLetters_.size()) {
        logLine("no letter tile " + std::to_string(letterNumber));
        return;
    }
    const auto n = static_cast<std::size_t>(letterNumber);
    engine::GameObject* tile = toDragLetters_[n].get();
    if (!tile) return;

    // The array has 7 entries and an asked word at most 6 letters, so the span of word_.size()
    // entries stays inside it.
    std::array<bool, kMaxWordLetters> free{};
    for (std::size_t i = 0; i < word_.size() && i < free.size(); ++i) free[i] = slotFree(i);
    const DropVerdict verdict = judgeDrop(word_, n, tile->transform().position().xy(),
                                          std::span<const bool>(free.data(), word_.size()));

    if (verdict.kind == DropVerdict::Kind::Right) {
        // The slot can differ from the tile's number when a letter repeats. In "egg" tile 2 may
        // fill slot 1: referenceNum_[1] becomes 2, and tile 1 then belongs in slot 2.
        const auto i = static_cast<std::size_t>(verdict.slot);
        engine::GameObject* bg = letterBg_.at(i).get();
        engine::GameObject* ghost = letterObject_.at(i).get();
        const engine::Vec3 at = bg ? bg->transform().position() : slotPosition(i);
        shell::AudioManager::playPopButton();
        shell::AudioFx::playCorrectAudio();
        startRoutine(shell::ParticleManager::playParticle("blast", at));
        auto* bgSprite = bg ? bg->getComponent<engine::SpriteRenderer>() : nullptr;
        if (bgSprite) bgSprite->setEnabled(false);
        ++correctLetter_;
        // With its collider off the tile drops out of childMoves; the ghost's marks the slot as
        // taken, so a second tile of the same letter is judged wrong here.
        switchColliderOff(tile);
        switchColliderOff(ghost);
        if (bgSprite) bgSprite->setColor(kGone);
        if (ghost) {
            if (auto* s = ghost->getComponent<engine::SpriteRenderer>()) s->setColor(kGone);
        }
        engine::Tween::moveTo(*tile, engine::TweenArgs{{"position", at}, {"time", 0}});
        mascotYes();
        referenceNum_.at(i) = letterNumber;
    } else if (verdict.kind == DropVerdict::Kind::Wrong) {
        mascotNo();
        tile->transform().setPosition(tileHome(n));
    } else if (engine::GameObject* replay = replyBtn_.get();
               shell::drag::mustGoBack(*tile, std::span<engine::GameObject* const>(&replay, 1))) {
        // Let go on a button (it would take the button's presses) or out of reach: home, as
        // quietly as it was let go.
        tile->transform().setPosition(tileHome(n));
    }

    // spelledBack_ lets this through once: a later call would find the counts still equal and
    // start a second spell-back and a second closing.
    if (correctLetter_ == totalLetterLenght_ && totalLetterLenght_ > 0 && !spelledBack_) {
        spelledBack_ = true;
        shell::QuestionAnswerAudio::playPositiveAudio();
        finishQuestion();
        switchColliderOff(replyBtn_.get());
        spellBack();
    }
}

void SpellingGame::spellBack() {
    for (std::size_t s = 0; s < referenceNum_.size(); ++s) {
        const auto placed = static_cast<std::size_t>(referenceNum_[s]);
        engine::GameObject* tile =
            placed < toDragLetters_.size() ? toDragLetters_[placed].get() : nullptr;
        startRoutine(startCounting(engine::refTo(tile), static_cast<int>(s) + 1), "startCounting");
    }
}

engine::Routine SpellingGame::startCounting(engine::Ref<engine::GameObject> tile, int num) {
    co_await engine::WaitSeconds{static_cast<float>(num) + kFirstLetterWait};
    if (engine::GameObject* t = tile.get()) {
        const float y = t->transform().position().y;
        engine::Tween::moveTo(
            *t,
            engine::TweenArgs{{"y", y + kBounceHeight}, {"delay", 0}, {"time", kBounceSeconds}});
        engine::Tween::moveTo(
            *t, engine::TweenArgs{{"y", y}, {"delay", kBounceSeconds}, {"time", kBounceSeconds}});
    }
    const auto letter = static_cast<std::size_t>(num - 1);
    if (letter < word_.size()) {
        shell::QuestionAnswerAudio::playSpellingLetters(std::string(1, word_[letter]), "letters");
    }
    // Only the last slot's routine goes on, so the word is spoken and the closing started once.
    if (num == totalLetterLenght_) {
        co_await engine::WaitSeconds{kWordWait};
        shell::QuestionAnswerAudio::playSpellingLetters(word_, "word");
        startRoutine(delayedDestroyObjects(), kClosingRoutine);
    }
}

void SpellingGame::clearQuestion() {
    if (engine::GameObject* group = groupObject_.get()) engine::world().destroy(*group);
    groupObject_ = {};
}

engine::Routine SpellingGame::delayedDestroyObjects() {
    co_await engine::WaitSeconds{kClosingWait};
    sendQuestionOver(kAdPoints);
    if (engine::GameObject* board = gameboard_.get()) board->setActive(true);
    // The group goes before the next question is asked, because SetupQuestion overwrites
    // groupObject_ and the old objects could no longer be reached through it.
    if (engine::GameObject* group = groupObject_.get()) engine::world().destroy(*group);
    askNextQuestion();
}

// Lists drags by the same rules as judgeDrop, so the two must change together. A taken slot of the
// tile's own letter is left out; a slot of another letter is a wrong move whether taken or not. At
// the start of "egg" this gives 5 right moves and 4 wrong ones.
std::vector<shell::ChildMove> SpellingGame::childMoves() {
    std::vector<shell::ChildMove> moves;
    if (spelledBack_) return moves;
    for (std::size_t n = 0; n < toDragLetters_.size(); ++n) {
        engine::GameObject* tile = toDragLetters_[n].get();
        auto* box = tile ? tile->getComponent<engine::BoxCollider2D>() : nullptr;
        if (!box || !box->enabled()) continue;
        for (std::size_t i = 0; i < word_.size(); ++i) {
            engine::GameObject* bg = letterBg_.at(i).get();
            if (!bg) continue;
            const engine::Vec2 to = bg->transform().position().xy();
            if (word_[i] == word_[n] && slotFree(i)) {
                moves.push_back(shell::ChildMove::drag(*tile, to, true));
            } else if (word_[i] != word_[n]) {
                moves.push_back(shell::ChildMove::drag(*tile, to, false));
            }
        }
    }
    return moves;
}

}  // namespace games
