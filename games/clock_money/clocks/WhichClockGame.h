#pragma once
// The which-clock games: three clocks (left and right high, the middle one lower) show three
// different times and the question asks which one shows a given time; the child taps that
// clock's face. WhatTimeReads asks for a whole hour ("Which clock is 3 o'clock"),
// WhatTimeHalfHour for half past one ("Which clock is half past 3"). Taps come through NewTouch
// with the variant's tap key and the clock's index 0 to 2, which AnswerVars::correctAnswer holds
// for the right one.
//
// Everything lies under "all Object". A right answer spins the right clock with its hands, and
// 3 s later the question ends (ClockGame::endQuestion).
//
// Scene values: spriteList (the clock pictures).
#include <array>
#include <string>
#include <string_view>

#include "games/clock_money/clocks/ClockFace.h"
#include "games/clock_money/clocks/ClockGame.h"

namespace games::clock_money {

struct WhichClockVariant {
    std::string_view className;
    std::string_view tapKey;
    std::string_view promptKey;
    bool halfPast = false;
    // GameDecider::finishQuestion once more, right after the right clock's burst.
    bool finishTwice = false;
};

class WhichClockGame : public ClockGame {
  public:
    explicit WhichClockGame(const WhichClockVariant& variant) : variant_(variant) {}
    std::string_view className() const override { return variant_.className; }
    const WhichClockVariant& variant() const { return variant_; }

    void SetupQuestion() override;
    using QuestionGame::spinCorrect;
    using QuestionGame::wrongAnswer;
    void spinCorrect() override;
    void wrongAnswer() override;

    // The question line for the asked hour.
    std::string questionLine(int hour) const;

  private:
    const WhichClockVariant& variant_;
    std::array<engine::Ref<engine::GameObject>, 3> clockBoard_;
    std::array<ClockParts, 3> clocks_;
    std::array<int, 3> ranAnswer_{};
    int ranPlace_ = 0;
};

const WhichClockVariant& whatTimeReadsVariant();
const WhichClockVariant& whatTimeHalfHourVariant();

}  // namespace games::clock_money
