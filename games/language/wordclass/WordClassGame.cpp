/*
 * Runs one word-class question from set-up to close. SetupQuestion stops what the last question
 * left running, draws a sentence, counts its target words and starts the routine that lays out the
 * labels; tokenStep gives a label its collider and answer number. A right tap reaches spinCorrect,
 * which compares CorrectPick with totalAnswer and, at the last word, locks the labels and starts
 * the closing wait. Both counters have to be ready before the layout starts, because questionDone
 * reads them while labels are still being built.
 */
#include "games/language/wordclass/WordClassGame.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/TextLabel.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/NewTouch.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace games {
namespace {

// Serves as answer number and as unit of the count: SetupQuestion adds these values up to get
// totalAnswer, so a value other than 1 would break the comparison with CorrectPick.
constexpr int kTarget = 1;
constexpr float kClosingWait = 3.0f;
constexpr float kAdPoints = 1.0f;

// The shortest text that reads back as the same float ("652.5", "1064").
std::string floatText(float v) {
    char buffer[32];
    // to_chars writes no terminating null, so the string is cut at r.ptr.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

}  // namespace

// answerArray is set from the parameter because it is declared before variant_, which is not bound
// yet at that point. Both refer to data held elsewhere, which has to outlive the game.
WordClassGame::WordClassGame(const WordClassVariant& variant)
    : answerArray(variant.bank().answers), variant_(variant) {}

void WordClassGame::setArray() {
    const WordClassBank& bank = variant_.bank();
    sentence.assign(bank.rows.begin(), bank.rows.end());
}

int WordClassGame::checkWordString(std::string_view, int num) const {
    const layout::Tokens row = shownRow();
    if (num < 0 || static_cast<std::size_t>(num) >= row.size()) return 0;
    const std::string_view token = row[static_cast<std::size_t>(num)];
    // The answer list cut to its first valWords entries; the clamps keep a negative or too large
    // count within the span. While valWords is 0 no token matches, so SetupQuestion sets it before
    // it counts.
    const auto listed = answerArray.first(
        std::min(answerArray.size(), static_cast<std::size_t>(std::max(valWords, 0))));
    return std::find(listed.begin(), listed.end(), token) != listed.end() ? kTarget : 0;
}

int WordClassGame::checkPunctuation(std::string_view wordCheck, int) const {
    return std::find(punctuationMark.begin(), punctuationMark.end(), wordCheck) !=
                   punctuationMark.end()
               ? 1
               : 0;
}

void WordClassGame::SetupQuestion() {
    if (!gatherServices()) return;
    engine::Random::reseedFromTicks();
    // A request while this game's question is open replaces that question.
    stopRoutine(kLayoutRoutine);
    stopRoutine(kClosingRoutine);
    stopRoutine("playQuestion");
    clearGroup();
    if (!hideGameboard()) return;
    wordText = {};
    setArray();
    numArray = engine::Random::range(0, static_cast<int>(sentence.size()));
    tempLength = static_cast<int>(shownRow().size());
    valWords = static_cast<int>(answerArray.size());
    refused_ = false;
    totalAnswer = 0;
    // Counts tokens, not distinct words: a target that stands twice in the row adds 2.
    for (int i = 0; i < tempLength; ++i) totalAnswer += checkWordString({}, i);
    std::string why = layoutRefusal();
    // With a total of 0 questionDone could not become true, so such a sentence is refused before
    // the group is opened.
    if (why.empty() && totalAnswer < 1) {
        why = "sentence " + std::to_string(numArray) + " has no word to find";
    }
    if (!why.empty()) {
        refuseQuestion(why);
        return;
    }
    if (!openGroup()) return;
    shell::QuestionManager::setQuestionText(variant_.questionLine);
    shell::QuestionAnswerAudio::queQuestion("grammarGame", variant_.promptValue);
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");

    // Reset before the layout starts: 3 finds left from the last question against a total of 2 now
    // would make tokenStep lock the new labels.
    CorrectPick = 0;
    answerVars()->correctAnswer = kTarget;
    startRoutine(OnSetupSentence(), kLayoutRoutine);
}

int WordClassGame::topLineCount(layout::Tokens row) const {
    return layout::halfRoundedUp(static_cast<int>(row.size()));
}

float WordClassGame::bottomIndent(float topWidth, float bottomWidth) const {
    return topWidth < bottomWidth ? 10.0f : 20.0f;
}

void WordClassGame::tokenStep(int i, engine::GameObject& label) {
    auto& box = label.addComponent<engine::BoxCollider2D>();
    // A label built after the last target was found answers no more than the others.
    if (questionDone()) box.setEnabled(false);
    auto& touch = label.addComponent<shell::NewTouch>();
    touch.answerNumber = checkWordString({}, i);
    touch.currentGame = std::string(variant_.tapKey);
    touch.numberBtn = i;
}

void WordClassGame::widthsMeasured(float topWidth, float bottomWidth) {
    if (!variant_.logsWidths) return;
    engine::Log::write("Top Width " + floatText(topWidth) + " Bottom Width " +
                       floatText(bottomWidth));
}

void WordClassGame::spinCorrect(int wordNum) {
    if (engine::TextLabel* text = labelText(wordNum)) {
        text->setColor(kFoundColour);
    } else {
        logLine("no word label " + std::to_string(wordNum));
    }
    shell::AudioFx::playCorrectAudio();
    mascotYes();
    ++CorrectPick;
    if (CorrectPick < totalAnswer) return;
    shell::QuestionAnswerAudio::playPositiveAudio();
    delayedDestroyObjects();
    finishQuestion();
    // A label that is not built yet has no collider to find here; tokenStep disables its collider
    // when it makes the label.
    for (int i = 0; i < tempLength; ++i) {
        if (engine::BoxCollider2D* box = labelCollider(i)) box->setEnabled(false);
    }
}

void WordClassGame::wrongAnswer(int wordNum) {
    if (engine::TextLabel* text = labelText(wordNum)) {
        text->setColor(kWrongColour);
    } else {
        logLine("no word label " + std::to_string(wordNum));
    }
    shell::QuestionAnswerAudio::playNegativeAudio();
    shell::AudioFx::playWrongAudio();
    mascotNo();
}

void WordClassGame::delayedDestroyObjects() {
    closeAfter(kClosingWait, [this] {
        clearGroup();
        sendQuestionOver(kAdPoints);
        showGameboard();
        askNextQuestion();
    });
}

}  // namespace games
