/*
 * Asks for the time on one clock and offers four labelled buttons. SetupQuestion draws a row of
 * kWholeHours, fills ranAnswer_ with hours and puts the right one at ranPlace_; that place is also
 * stored as correctAnswer, given to the buttons as their numbers and used by spinCorrect to find
 * the button to reward. The variant switches both the hand angles and the label wording to half
 * past, so the two stay in step.
 */
#include "games/clock_money/clocks/ReadClockGame.h"

#include "games/clock_money/Draws.h"
#include "games/clock_money/TapAnswers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/TextLabel.h"
#include "shell/AnswerVars.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace games::clock_money {
namespace {

constexpr engine::Vec3 kGroupScale{0.9f, 0.9f, 1};
constexpr engine::Vec3 kGroupPosition{0.5f, 0, 0};
constexpr float kClosingWait = 3.0f;

}  // namespace

const ReadClockVariant& whatTimeBasicVariant() {
    static const ReadClockVariant v{
        .className = "WhatTimeBasic",
        .tapKey = "whatTimeBasic",
        .halfPast = false,
        .labelFontSize = std::nullopt,
        .labelScale = {1.3f, 1.5f, 1},
        .scaleAsMade = false,
    };
    return v;
}

const ReadClockVariant& whatTimeHalfBasicVariant() {
    static const ReadClockVariant v{
        .className = "WhatTimeHalfBasic",
        .tapKey = "whatTimeHalfBasic",
        .halfPast = true,
        .labelFontSize = 2.3f,
        .labelScale = {1, 1.5f, 1},
        .scaleAsMade = true,
    };
    return v;
}

// The same hour gives "7 O'Clock" or "Half Past 7"; the half hour is never part of the number.
std::string ReadClockGame::labelFor(int hour) const {
    const std::string h = std::to_string(hour);
    return variant_.halfPast ? "Half Past " + h : h + " O'Clock";
}

void ReadClockGame::SetupQuestion() {
    if (!gatherServices()) return;
    engine::GameObject& group = beginQuestion("Game Objects");
    // Old buttons and hours are dropped before a refusal can leave the question half built.
    btn_ = {};
    ranAnswer_ = {};

    const int row = engine::Random::range(0, static_cast<int>(kWholeHours.size()));
    const TimeRow time = kWholeHours.at(static_cast<std::size_t>(row));
    // Relies on the table running from 1 o'clock upwards, so that row 6 is 7 o'clock; the labels
    // use this number while the hands use the row itself.
    const int hour = row + 1;

    shell::QuestionManager::setQuestionText("What time is it?");
    shell::QuestionAnswerAudio::queQuestion("whatTimeGame");
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");

    if (!drawDistinct(ranAnswer_, 1, 13, hour)) logLine("hours drawn by rule");
    ranPlace_ = engine::Random::range(0, 4);
    // The asked hour overwrites whatever was drawn for its place. With hour 7, a draw of 3, 11, 5,
    // 9 and place 2, the labels name 3, 11, 7, 9.
    ranAnswer_.at(static_cast<std::size_t>(ranPlace_)) = hour;
    // This is the button's place, not the hour, because the buttons are numbered 0 to 3.
    answerVars()->correctAnswer = ranPlace_;

    const float hourAngle = variant_.halfPast ? halfPastHourAngle(time) : hourHandAngle(time);
    const float minuteAngle = variant_.halfPast ? kHalfPastMinuteAngle : minuteHandAngle(time);
    // Checked before building; the refusal removes the parent and moves on to the next question.
    if (auto missing = missingClockPicture(spriteList)) return refuseQuestion(*missing);
    auto clock = buildClock(spriteList, "Hour Hand", kOneClockCentre, hourAngle, minuteAngle,
                            ClockLayout::OneClock, &group);
    if (!clock) return refuseQuestion("no clock built");
    clock_ = *clock;

    for (std::size_t i = 0; i < btn_.size(); ++i) {
        const int number = static_cast<int>(i);
        engine::GameObject* button =
            makeTapAnswer(className(), btnTemplate, {kButtonX[i], kButtonY, 0}, variant_.tapKey,
                          number, number, group);
        if (!button) return refuseQuestion("no answer button");
        btn_[i] = button->ref();
        engine::TextLabel* label = labelOf(*button);
        label->setText(labelFor(ranAnswer_[i]));
        // Left alone when unset, which keeps the template's font size.
        if (variant_.labelFontSize) label->setFontSize(*variant_.labelFontSize);
        if (variant_.scaleAsMade) label->transform().setLocalScale(variant_.labelScale);
    }
    if (!variant_.scaleAsMade) {
        for (const auto& ref : btn_)
            labelOf(*ref.get())->transform().setLocalScale(variant_.labelScale);
    }
    // Applied to the finished group, so the clock and buttons shrink and move together. The first
    // button's x becomes 0.85 x 0.9 + 0.5 = 1.265, the last one's 9.2 x 0.9 + 0.5 = 8.78.
    group.transform().setLocalScale(kGroupScale);
    group.transform().setPosition(kGroupPosition);
}

// Needs ranPlace_ and btn_ from the same SetupQuestion, as the place indexes the button to reward.
// The end is put off by the closing wait, so the reward is seen before the buttons go.
void ReadClockGame::spinCorrect() {
    rewardRightAnswer(*this, btn_, static_cast<std::size_t>(ranPlace_));
    shell::QuestionAnswerAudio::playPositiveAudio();
    mascotYes();
    closeAfter(kClosingWait, [this] { endQuestion(); });
    finishQuestion();
}

// Does not finish or close the question, so the buttons and ranPlace_ stay as they are.
void ReadClockGame::wrongAnswer() {
    mascotNo();
}

}  // namespace games::clock_money
