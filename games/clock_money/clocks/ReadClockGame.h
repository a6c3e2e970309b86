#pragma once
// The read-the-clock games: one clock and four answer buttons naming hours left to right; the
// child taps the one that names the time shown. WhatTimeBasic shows whole hours, labelled
// "7 O'Clock"; WhatTimeHalfBasic half hours, labelled "Half Past 7". Taps come through NewTouch
// with the variant's tap key and the button's place 0 to 3, which AnswerVars::correctAnswer
// holds for the right one.
//
// Everything lies under "Game Objects", which is shrunk to 0.9 and moved 0.5 to the right
// once built. A right answer swings the right button, and 3 s later the question ends
// (ClockGame::endQuestion).
//
// Scene values: spriteList (the clock pictures) and btnTemplate, the button template (a box
// collider and a text label on it or a child).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "games/clock_money/clocks/ClockFace.h"
#include "games/clock_money/clocks/ClockGame.h"

namespace games::clock_money {

struct ReadClockVariant {
    std::string_view className;
    std::string_view tapKey;
    bool halfPast = false;
    // Unset: the template's own size.
    std::optional<float> labelFontSize;
    engine::Vec3 labelScale{1, 1, 1};
    // Each label is scaled as it is made; otherwise all four once the last button stands.
    bool scaleAsMade = false;
};

class ReadClockGame : public ClockGame {
  public:
    explicit ReadClockGame(const ReadClockVariant& variant) : variant_(variant) {}
    std::string_view className() const override { return variant_.className; }
    const ReadClockVariant& variant() const { return variant_; }

    void SetupQuestion() override;
    using QuestionGame::spinCorrect;
    using QuestionGame::wrongAnswer;
    void spinCorrect() override;
    void wrongAnswer() override;

    std::string btnTemplate;

    // Button x positions before the parent's 0.9 scale and 0.5 move, and their height.
    static constexpr std::array<float, 4> kButtonX{0.85f, 3.65f, 6.35f, 9.2f};
    static constexpr float kButtonY = 1.8f;

  private:
    std::string labelFor(int hour) const;

    const ReadClockVariant& variant_;
    std::array<engine::Ref<engine::GameObject>, 4> btn_;
    ClockParts clock_;
    std::array<int, 4> ranAnswer_{};
    int ranPlace_ = 0;
};

const ReadClockVariant& whatTimeBasicVariant();
const ReadClockVariant& whatTimeHalfBasicVariant();

}  // namespace games::clock_money
