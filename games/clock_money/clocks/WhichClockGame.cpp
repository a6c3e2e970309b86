/*
 * Shows three clocks and asks which one has the given time. SetupQuestion draws table rows, not
 * hours, into ranAnswer_, puts the asked row at ranPlace_ and builds a tappable clock for each
 * entry. The clock's index serves as its touch number and, for the right clock, as correctAnswer
 * and as the index into clockBoard_ that spinCorrect rewards. A right tap closes the question
 * after a wait, while a wrong one just moves the mascot.
 */
#include "games/clock_money/clocks/WhichClockGame.h"

#include "games/clock_money/Draws.h"
#include "games/clock_money/TapAnswers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AnswerVars.h"
#include "shell/NewTouch.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace games::clock_money {
namespace {

constexpr float kClosingWait = 3.0f;

}  // namespace

const WhichClockVariant& whatTimeReadsVariant() {
    // Static, since the game holds its variant by reference.
    static const WhichClockVariant v{
        .className = "WhatTimeReads",
        .tapKey = "whatTimeReads",
        .promptKey = "WhatTimeReads",
        .halfPast = false,
        .finishTwice = true,
    };
    return v;
}

const WhichClockVariant& whatTimeHalfHourVariant() {
    static const WhichClockVariant v{
        .className = "WhatTimeHalfHour",
        .tapKey = "whatTimeHalfHour",
        .promptKey = "WhatTimeHalfHour",
        .halfPast = true,
        .finishTwice = false,
    };
    return v;
}

std::string WhichClockGame::questionLine(int hour) const {
    const std::string h = std::to_string(hour);
    return variant_.halfPast ? "Which clock is half past " + h : "Which clock is " + h + " o'clock";
}

void WhichClockGame::SetupQuestion() {
    if (!gatherServices()) return;
    engine::GameObject& group = beginQuestion("all Object");
    // All three are emptied together, so no entry of an earlier question survives if building
    // stops halfway.
    clockBoard_ = {};
    clocks_ = {};
    ranAnswer_ = {};

    const int rows = static_cast<int>(kWholeHours.size());
    const int asked = engine::Random::range(0, rows);
    if (!drawDistinct(ranAnswer_, 0, rows, asked)) logLine("clocks drawn by rule");
    ranPlace_ = engine::Random::range(0, 3);
    // The asked row replaces the one drawn for its place: asked row 6, a draw of 1, 9, 4 and place
    // 0 give rows 6, 9, 4.
    ranAnswer_.at(static_cast<std::size_t>(ranPlace_)) = asked;

    // Read from the table because asked is a row index, which starts at 0 while the hours start at
    // 1.
    const int hour = static_cast<int>(kWholeHours.at(static_cast<std::size_t>(asked)).hour);
    shell::QuestionManager::setQuestionText(questionLine(hour));
    shell::QuestionAnswerAudio::queQuestion(variant_.promptKey, std::to_string(hour));
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");
    answerVars()->correctAnswer = ranPlace_;

    if (auto missing = missingClockPicture(spriteList)) return refuseQuestion(*missing);
    for (std::size_t i = 0; i < clocks_.size(); ++i) {
        const TimeRow time = kWholeHours.at(static_cast<std::size_t>(ranAnswer_[i]));
        // The question line and all three clocks follow the same halfPast flag, so the asked time
        // is one of those shown.
        const float hourAngle = variant_.halfPast ? halfPastHourAngle(time) : hourHandAngle(time);
        const float minuteAngle = variant_.halfPast ? kHalfPastMinuteAngle : minuteHandAngle(time);
        // Built without a parent; the face joins the group at the end of the pass.
        auto clock =
            buildClock(spriteList, "clock Board " + std::to_string(i), kThreeClockCentres[i],
                       hourAngle, minuteAngle, ClockLayout::ThreeClocks, nullptr);
        // Clocks from earlier passes already lie under the group, so the refusal removes them
        // along with it.
        if (!clock) return refuseQuestion("no clock built");
        clocks_[i] = *clock;
        engine::GameObject& face = *clock->face.get();
        // Kept apart from clocks_ because rewardRightAnswer takes an array of objects, and the
        // face carries the collider and the touch.
        clockBoard_[i] = clock->face;
        // Over the whole face picture.
        auto& collider = face.addComponent<engine::BoxCollider2D>();
        collider.size = face.getComponent<engine::SpriteRenderer>()->sprite()->size();
        auto& touch = face.addComponent<shell::NewTouch>();
        touch.currentGame = std::string(variant_.tapKey);
        // Has to be the index and not the row, to match the ranPlace_ stored in correctAnswer.
        touch.answerNumber = static_cast<int>(i);
        touch.numberBtn = static_cast<int>(i);
        face.transform().setParent(&group.transform());
    }
}

void WhichClockGame::spinCorrect() {
    rewardRightAnswer(*this, clockBoard_, static_cast<std::size_t>(ranPlace_));
    // With finishTwice set, finishQuestion runs here and again at the end of this method;
    // WhatTimeHalfHour reaches just the last call.
    if (variant_.finishTwice) finishQuestion();
    shell::QuestionAnswerAudio::playPositiveAudio();
    mascotYes();
    // The clocks stay up during the wait; endQuestion then removes them and asks the next
    // question.
    closeAfter(kClosingWait, [this] { endQuestion(); });
    finishQuestion();
}

// No finish and no closing here, so the three clocks remain for another tap.
void WhichClockGame::wrongAnswer() {
    mascotNo();
}

}  // namespace games::clock_money
