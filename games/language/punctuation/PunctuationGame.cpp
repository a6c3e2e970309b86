/*
 * Runs a drag question from the choice of a sentence to its closing. SetupQuestion picks and
 * checks a row, then starts the base class's layout routine, which calls tokenStep per label; a
 * mark there gets a piece, and OnAddCollitio makes that piece draggable a moment later. A release
 * comes in through dropPunctuation, and a match goes on to fillSlot and spinCorrect, which counts
 * towards totalAnswer and closes the question. One token index ties these together: it selects the
 * token of the row, its label in wordText, its piece in puctuation and its tray place in trayX_.
 */
#include "games/language/punctuation/PunctuationGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/language/punctuation/PunctuationBank.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/TextLabel.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"
#include "shell/drag/DragScript.h"
#include "shell/drag/PieceRules.h"

namespace games {
namespace {

constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr float kPieceFontSize = 90;
constexpr float kPieceMadeAtY = 2;
constexpr float kBottomIndent = 10;
constexpr float kClosingWait = 3.0f;
constexpr float kAdPoints = 1.0f;
constexpr float kPieceWait = 0.01f;

float planeDistance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

PunctuationGame::PunctuationGame() {
    setArray();
}

void PunctuationGame::setArray() {
    const auto& rows = punctuationSentences();
    sentence.assign(rows.begin(), rows.end());
}

float PunctuationGame::labelFontSize() const {
    return kPunctuationFontSize;
}

int PunctuationGame::topLineCount(layout::Tokens row) const {
    return layout::topCountKeepingMarks(row);
}

float PunctuationGame::bottomIndent(float, float) const {
    return kBottomIndent;
}

bool PunctuationGame::checkPunctuation2(std::string_view, int num) const {
    const layout::Tokens row = shownRow();
    if (num < 0 || static_cast<std::size_t>(num) >= row.size()) return false;
    return layout::isMark(row[static_cast<std::size_t>(num)]);
}

void PunctuationGame::SetupQuestion() {
    if (!gatherServices()) return;
    engine::Random::reseedFromTicks();
    // A request while this game's question is open replaces that question.
    stopRoutine(kLayoutRoutine);
    // A piece routine left from the question before would look up its token index among the new
    // pieces and use up a step of postX.
    stopRoutine("OnAddCollitio");
    stopRoutine(kClosingRoutine);
    stopRoutine("playQuestion");
    clearGroup();
    if (!hideGameboard()) return;
    wordText = {};
    puctuation = {};
    postX = kFirstTrayX;
    piecesMade_ = 0;
    setArray();
    numArray = engine::Random::range(0, static_cast<int>(sentence.size()));
    tempLength = static_cast<int>(shownRow().size());
    valWords = static_cast<int>(answerArray.size());
    refused_ = false;
    // Every mark is counted before its piece is made, so the question cannot end early.
    totalAnswer = 0;
    for (int i = 0; i < tempLength; ++i) totalAnswer += checkPunctuation2({}, i) ? 1 : 0;
    std::string why = layoutRefusal();
    if (why.empty() && totalAnswer < 1)
        why = "sentence " + std::to_string(numArray) + " has no mark";
    if (why.empty() && totalAnswer > static_cast<int>(punctuationPos.size())) {
        why = "sentence " + std::to_string(numArray) + " has " + std::to_string(totalAnswer) +
              " marks, more than the " + std::to_string(punctuationPos.size()) + " pieces";
    }
    if (!why.empty()) {
        refuseQuestion(why);
        return;
    }
    if (!openGroup()) return;
    shell::QuestionManager::setQuestionText("Punctuation");
    shell::QuestionAnswerAudio::queQuestion("punctuation");
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");

    CorrectPick = 0;
    answerVars()->correctAnswer = 1;
    startRoutine(OnSetupSentence(), kLayoutRoutine);
}

// A mark's label keeps its text and only loses its colour: its width still holds the gap open in
// the line, and dropPunctuation still reads the text to match a piece. The collider added here
// gets its size from the layout routine once this returns.
void PunctuationGame::tokenStep(int i, engine::GameObject& label) {
    if (checkPunctuation({}, i)) {
        if (auto* text = label.getComponent<engine::TextLabel>()) text->setColor(kClear);
    }
    label.addComponent<engine::BoxCollider2D>();
}

// Makes a piece on each call for a mark, so the layout asks once per token. The result stays true
// when addPunctuation refuses; the layout learns of that through refused_.
bool PunctuationGame::checkPunctuation(std::string_view, int num) {
    const layout::Tokens row = shownRow();
    if (num < 0 || static_cast<std::size_t>(num) >= row.size()) return false;
    const std::string_view token = row[static_cast<std::size_t>(num)];
    for (std::string_view mark : answerArray) {
        if (token != mark) continue;
        addPunctuation(mark, num, piecesMade_);
        ++piecesMade_;
        return true;
    }
    return false;
}

// Places the piece provisionally: the third one has postNum 2 and starts at x 5, and OnAddCollitio
// moves it to the tray. As a child of the group the piece goes when clearGroup destroys the
// labels.
void PunctuationGame::addPunctuation(std::string_view punc, int num, int postNum) {
    engine::GameObject* group = groupGame.get();
    if (!group || num < 0 || num >= layout::kMaxTokens || postNum < 0 ||
        static_cast<std::size_t>(postNum) >= punctuationPos.size()) {
        refuseQuestion("no place for the piece of token " + std::to_string(num));
        return;
    }
    const float x = punctuationPos[static_cast<std::size_t>(postNum)];
    engine::GameObject* made = engine::world().instantiate(textTemplates, {x, kPieceMadeAtY, 0});
    auto* text = made ? made->getComponent<engine::TextLabel>() : nullptr;
    if (!text) {
        // Not yet a child of the group, the object would outlive clearGroup if it were left here.
        if (made) engine::world().destroy(*made);
        refuseQuestion("no token label template " + textTemplates + " for a piece");
        return;
    }
    puctuation[static_cast<std::size_t>(num)] = engine::refTo(made);
    made->transform().setParent(&group->transform(), false);
    made->transform().setLocalPosition({x, kPieceMadeAtY, 0});
    made->setActive(true);
    text->setFontSize(kPieceFontSize);
    text->setText(std::string(punc));
    text->setColor(kBlack);
    // A piece lies above the words it is dragged across.
    text->setSortingOrder(text->sortingOrder() + 1);
    text->refresh();
    startRoutine(OnAddCollitio(num), "OnAddCollitio");
}

// Takes the next tray place when its wait ends, so places follow the order in which these routines
// resume: x -200, then 0, then 200. The piece is looked up after the wait because it may have been
// destroyed by then.
engine::Routine PunctuationGame::OnAddCollitio(int num) {
    co_await engine::WaitSeconds{kPieceWait};
    engine::GameObject* made = piece(num);
    if (!made) co_return;
    auto& box = made->addComponent<engine::BoxCollider2D>();
    made->transform().setLocalPosition({postX, kTrayY, 0});
    trayX_[static_cast<std::size_t>(num)] = postX;
    postX += kTrayStep;
    auto* text = made->getComponent<engine::TextLabel>();
    const float w = text->width();
    const float h = text->height();
    // The label's pivot is its left edge, so half the width centres the box. A mark 30 wide and 90
    // high gets a 60 by 180 box, easier to grip than the mark itself.
    box.offset = {w * 0.5f, 0};
    box.size = {w * 2, h * 2};
    made->addComponent<shell::DragScript>().spriteNumber = num;
}

engine::GameObject* PunctuationGame::piece(int i) const {
    if (i < 0 || i >= layout::kMaxTokens) return nullptr;
    return puctuation[static_cast<std::size_t>(i)].get();
}

// Goes through the slots in token order and fills the first open one in reach with the same text,
// which need not be the token the piece was made for: of two commas either piece fits either slot.
void PunctuationGame::dropPunctuation(int num) {
    if (tempLength < 1) return;
    engine::GameObject* dropped = piece(num);
    auto* pieceText = dropped ? dropped->getComponent<engine::TextLabel>() : nullptr;
    if (!pieceText) {
        logLine("no piece for token " + std::to_string(num));
        return;
    }
    const layout::Tokens row = shownRow();
    const std::string numMark = static_cast<std::size_t>(num) < row.size()
                                    ? std::string(row[static_cast<std::size_t>(num)])
                                    : std::string();
    for (int i = 0; i < tempLength; ++i) {
        engine::TextLabel* slot = labelText(i);
        engine::BoxCollider2D* box = labelCollider(i);
        // An enabled collider marks a slot as still open. A label whose token step has not run has
        // none yet and is passed over.
        if (!slot || !box || !box->enabled() || slot->text() != pieceText->text()) continue;
        // Measured between the two pivots in world units: a piece 0.3 off both across and up is
        // about 0.42 away and fits, one 0.4 off both ways is about 0.57 away and does not.
        const float distance =
            planeDistance(dropped->transform().position(), label(i)->transform().position());
        engine::Log::write(pieceText->text() + " " + numMark + " True " + std::to_string(distance));
        if (distance < kDropDistance) {
            fillSlot(i, num);
            return;
        }
    }
    shell::AudioFx::playWrongAudio();
    mascotNo();
    // Let go on a button (it would take the button's presses) or out of reach: back to its
    // place in the tray.
    if (shell::drag::mustGoBack(*dropped)) {
        dropped->transform().setLocalPosition({trayX_[static_cast<std::size_t>(num)], kTrayY, 0});
    }
}

// spinCorrect comes first because it reads the piece's position for the burst, which is gone once
// the piece is destroyed. Disabling the collider closes the slot to later pieces.
void PunctuationGame::fillSlot(int slot, int num) {
    spinCorrect(num);
    if (engine::GameObject* placed = piece(num)) engine::world().destroy(*placed);
    puctuation[static_cast<std::size_t>(num)] = {};
    if (engine::TextLabel* text = labelText(slot)) text->setColor(kBlack);
    if (engine::BoxCollider2D* box = labelCollider(slot)) box->setEnabled(false);
    engine::Log::write(std::to_string(slot) + " disable");
}

void PunctuationGame::spinCorrect(int wordNum) {
    if (engine::GameObject* placed = piece(wordNum)) {
        startRoutine(
            shell::ParticleManager::playParticle("blastfast", placed->transform().position()),
            "blastfast");
    }
    shell::AudioFx::playCorrectAudio();
    mascotYes();
    ++CorrectPick;
    if (CorrectPick != totalAnswer) return;
    shell::QuestionAnswerAudio::playPositiveAudio();
    delayedDestroyObjects();
    finishQuestion();
}

// Only books the ending: the finished sentence stays up for the wait. The next question is asked
// last, when the group is empty and the board is back.
void PunctuationGame::delayedDestroyObjects() {
    closeAfter(kClosingWait, [this] {
        sendQuestionOver(kAdPoints);
        showGameboard();
        clearGroup();
        askNextQuestion();
    });
}

// Offers, for each piece on top at its own centre, a right drag to every open slot of its mark and
// wrong drags to uncovered words. Three words and two different marks give at most 1 + 3 moves per
// piece, 8 in all.
std::vector<shell::ChildMove> PunctuationGame::childMoves() {
    std::vector<shell::ChildMove> moves;
    // Nothing to see before the sentence is shown, nothing left once it is complete.
    const engine::CanvasGroup* shown = groupAlpha();
    if (!shown || shown->alpha() < 1 || CorrectPick >= totalAnswer) return moves;
    const engine::PointerInput& pointer = engine::PointerInput::get();
    std::vector<engine::GameObject*> pieces;
    for (int p = 0; p < tempLength; ++p) {
        engine::GameObject* made = piece(p);
        if (made && made->getComponent<shell::DragScript>()) pieces.push_back(made);
    }
    // A word a piece already lies on is no place to let go another.
    const auto coveredByAPiece = [&](engine::Vec3 at) {
        engine::GameObject* hit = pointer.hitTest(at.xy());
        return std::find(pieces.begin(), pieces.end(), hit) != pieces.end();
    };
    for (engine::GameObject* made : pieces) {
        auto* pieceText = made->getComponent<engine::TextLabel>();
        // Of two pieces let go on one spot a finger takes the one on top.
        if (pointer.hitTest(pieceText->bounds().center().xy()) != made) continue;
        for (int i = 0; i < tempLength; ++i) {
            engine::TextLabel* slot = labelText(i);
            engine::BoxCollider2D* box = labelCollider(i);
            if (!slot || !box) continue;
            const engine::Vec3 at = slot->bounds().center();
            // A child aims the piece at the gap its mark leaves, or now and then at a word.
            if (box->enabled() && slot->text() == pieceText->text()) {
                moves.push_back(shell::ChildMove::drag(*made, at.xy(), true));
            } else if (!layout::isMark(slot->text()) && !coveredByAPiece(at)) {
                moves.push_back(shell::ChildMove::drag(*made, at.xy(), false));
            }
        }
    }
    return moves;
}

}  // namespace games
