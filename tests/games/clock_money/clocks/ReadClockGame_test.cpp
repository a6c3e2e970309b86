/*
 * Plays the two clock-reading variants, one on the hour and one at half past, through the shared
 * fixture. A test asks a question by its game name, reads the hand angles and button labels back
 * from the scene, and compares the two, so the expected hour comes from what is drawn. Later tests
 * tap wrong and right buttons and follow the closing steps up to the question-over record. The
 * hand lookup works on the "Game Objects" group, so a question has to be asked first.
 */
#include "games/clock_money/clocks/ReadClockGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "games/clock_money/clocks/ClockFace.h"
#include "tests/games/clock_money/ClockMoneyFixture.h"

namespace games::clock_money {
namespace {

class ReadClockTest : public ClockMoneyTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // The hour the clock's hour hand points at, from its drawn angle.
    static int shownHour(float hourAngle, bool halfPast) {
        // Half an hour moves the hour hand half of a 30 degree step. Half past 3 is drawn at 105,
        // and 105 - 15 = 90 gives 90 / 30 = 3.
        const float a = halfPast ? hourAngle - 15 : hourAngle;
        const int h = static_cast<int>(std::lround(engine::normalizeDegrees(a) / 30.0f));
        // Twelve stands at angle 0 and so comes out as 0.
        return h == 0 ? 12 : h;
    }
    // A hand's pivot, found by its picture (the face shares the hour pivot's name).
    engine::GameObject& pivot(const char* name) {
        const engine::Transform& group = tw.find("Game Objects")->transform();
        // Making one side a string_view compares the text; two plain char pointers would compare
        // addresses.
        const char* picture = name == std::string_view("Hour Hand") ? "Hour child" : "minute child";
        for (std::size_t i = 0; i < group.childCount(); ++i) {
            engine::Transform* child = group.child(i);
            if (child->gameObject().name() == name && child->find(picture)) {
                return child->gameObject();
            }
        }
        // The helper returns a reference, so a missing hand has to throw; there is no null to hand
        // back.
        throw std::runtime_error(std::string("no pivot ") + name);
    }
};

TEST_P(ReadClockTest, EveryQuestionShowsFourDifferentHoursWithTheClocksOnExactlyOne) {
    {
        const char* name = GetParam();
        const bool halfPast = std::string_view(name) == "WhatTimeHalfBasic";
        std::set<int> hoursAsked;
        std::set<int> places;
        std::set<int> wrongHours;
        // If the twelve hours are drawn evenly, 300 questions miss a given one with a chance of
        // (11/12)^300, about 5 in 10^12, so the set sizes checked after the loop are stable.
        for (int q = 0; q < 300; ++q) {
            ask(name);
            const auto buttons = answers();
            ASSERT_EQ(buttons.size(), 4u) << name;
            const int hour = shownHour(shownHandAngle(pivot("Hour Hand")), halfPast);
            EXPECT_FLOAT_EQ(shownHandAngle(pivot("minute Hand")), halfPast ? 180 : 0);
            std::set<std::string> labels;
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                // Button numbers follow their position, which is what lets the loop index be
                // compared with correctAnswer() below.
                EXPECT_EQ(answerNumber(*buttons[i]), static_cast<int>(i));
                labels.insert(label(*buttons[i]));
                const std::string h = std::to_string(hour);
                const std::string text = halfPast ? "Half Past " + h : h + " O'Clock";
                if (static_cast<int>(i) == correctAnswer()) {
                    EXPECT_EQ(label(*buttons[i]), text) << name;
                } else {
                    EXPECT_NE(label(*buttons[i]), text) << name;
                    // "Half Past " is 10 characters long, so "Half Past 7" leaves "7"; for "7
                    // O'Clock" stoi stops at the space.
                    wrongHours.insert(std::stoi(label(*buttons[i]).substr(halfPast ? 10 : 0)));
                }
            }
            EXPECT_EQ(labels.size(), 4u);
            hoursAsked.insert(hour);
            places.insert(correctAnswer());
            EXPECT_EQ(questionLine(), "What time is it?");
        }
        EXPECT_EQ(hoursAsked.size(), 12u) << name;
        EXPECT_EQ(places.size(), 4u) << name;
        // Twelve has to turn up among the wrong choices too, which a range ending at 11 would
        // miss.
        EXPECT_TRUE(wrongHours.contains(12)) << name;
    }
}

TEST_P(ReadClockTest, TheQuestionShrinksToNineTenthsAndMovesRight) {
    {
        const char* name = GetParam();
        ask(name);
        // The hands turn about this pivot, so its position stands for the centre of the clock.
        const engine::Vec3 centre = pivot("Hour Hand").transform().position();
        EXPECT_NEAR(centre.x, 5.009f, 1e-4f);
        EXPECT_NEAR(centre.y, 4.05f, 1e-4f);
        const float xs[] = {1.265f, 3.785f, 6.215f, 8.78f};
        const auto buttons = answers();
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(buttons[i]->transform().position().x, xs[i], 1e-4f);
            EXPECT_NEAR(buttons[i]->transform().position().y, 1.62f, 1e-4f);
        }
        const engine::TextLabel* text = buttons[0]->getComponentInChildren<engine::TextLabel>();
        EXPECT_FLOAT_EQ(text->transform().localScale().x,
                        name == std::string_view("WhatTimeBasic") ? 1.3f : 1.0f);
        EXPECT_FLOAT_EQ(text->transform().localScale().y, 1.5f);
        EXPECT_FALSE(gameboard().activeSelf());
    }
}

TEST_P(ReadClockTest, WrongTapsCostOneButtonEachAndTheRightOneEndsTheQuestionInOrder) {
    // The group named here is expected to stand when the question-over record is taken and to be
    // gone afterwards.
    parentName = "Game Objects";
    ask(GetParam());
    for (engine::GameObject* b : answers()) {
        if (answerNumber(*b) == correctAnswer()) continue;
        tw.tap(*b);
        EXPECT_EQ(mascotState(), "No");
        EXPECT_FALSE(tappable(*b));
    }
    // The mascot has to be back from "No" before the right tap, so that the "Yes" below comes from
    // that tap.
    tw.stepSeconds(1.1);
    EXPECT_EQ(mascotState(), "Idle");
    engine::GameObject* right = rightAnswer();
    ASSERT_TRUE(tappable(*right));
    tw.tap(*right);
    EXPECT_EQ(mascotState(), "Yes");
    for (engine::GameObject* b : answers()) EXPECT_FALSE(tappable(*b));
    EXPECT_TRUE(overs.empty());

    // The question ends after a wait, not on the tap itself. At the message the board is still
    // hidden, the group stands and the count is 1; afterwards the board is back, the group is gone
    // and the count is 2.
    tw.stepSeconds(3.1);
    ASSERT_EQ(overs.size(), 1u);
    EXPECT_FALSE(overs[0].boardActive);
    EXPECT_TRUE(overs[0].parentStood);
    EXPECT_EQ(overs[0].asked, 1);
    EXPECT_EQ(asked(), 2);
    EXPECT_TRUE(gameboard().activeSelf());
    EXPECT_EQ(tw.find("Game Objects"), nullptr);
}

TEST_P(ReadClockTest, AQuestionAskedOverAnOpenOneReplacesIt) {
    ask(GetParam());
    tw.tap(*rightAnswer());
    ask(GetParam());
    // Four seconds outlast the 3.1 that a closing needs, so a wait left over from the first
    // question would show up here.
    tw.stepSeconds(4);
    // The first question's closing wait was dropped with it: nothing ended the second one.
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_EQ(answers().size(), 4u);
    EXPECT_FALSE(gameboard().activeSelf());
    tw.tap(*rightAnswer());
    tw.stepSeconds(3.1);
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
    EXPECT_TRUE(gameboard().activeSelf());
}

// The game name doubles as the test name suffix, which works because gtest accepts letters and
// digits there.
INSTANTIATE_TEST_SUITE_P(Variants, ReadClockTest,
                         ::testing::Values("WhatTimeBasic", "WhatTimeHalfBasic"),
                         [](const auto& tp) { return std::string(tp.param); });

}  // namespace
}  // namespace games::clock_money
