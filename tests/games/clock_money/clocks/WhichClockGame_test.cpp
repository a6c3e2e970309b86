/*
 * Plays the reverse of clock reading: the question line names an hour and one of three clocks has
 * to be tapped. The hours are read from the hands of each face and matched with the question line
 * and the spoken number. Further tests check where the faces stand and how large their tap areas
 * are, then follow a wrong and a right tap through to the question-over record. Both variants
 * share the tests and differ in the minute hand, the wording and the number of finished events.
 */
#include "games/clock_money/clocks/WhichClockGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "games/clock_money/clocks/ClockFace.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/clock_money/ClockMoneyFixture.h"

namespace games::clock_money {
namespace {

class WhichClockTest : public ClockMoneyTest, public ::testing::WithParamInterface<const char*> {
  protected:
    bool halfPast() const { return std::string_view(GetParam()) == "WhatTimeHalfHour"; }
    // The hour a face's clock shows, read from its hands.
    int shownHour(engine::GameObject& face) {
        // The -1 marks a hand that was not found. A missing minute hand fails the 0 or 180 check,
        // and a missing hour hand leaves a mark of -1 or -16, which is no multiple of 30.
        float hour = -1;
        float minute = -1;
        for (std::size_t i = 0; i < face.transform().childCount(); ++i) {
            // Any child not named "Hour Hand" is taken for the minute hand, so a further child
            // under the face would overwrite its angle.
            engine::GameObject& pivot = face.transform().child(i)->gameObject();
            (pivot.name() == "Hour Hand" ? hour : minute) = shownHandAngle(pivot);
        }
        EXPECT_FLOAT_EQ(minute, halfPast() ? 180 : 0);
        const float mark = halfPast() ? hour - 15 : hour;
        // std::remainder measures to the nearest multiple: 359.9999 gives about -0.0001, where
        // fmod would give 29.9999 and fail.
        EXPECT_NEAR(std::remainder(mark, 30.0f), 0, 1e-3f);
        const int h = static_cast<int>(std::lround(engine::normalizeDegrees(mark) / 30));
        return h == 0 ? 12 : h;
    }
};

TEST_P(WhichClockTest, ThreeClocksShowThreeHoursAndTheAskedOneIsTheRightFace) {
    std::set<int> asked;
    std::set<int> places;
    for (int q = 0; q < 300; ++q) {
        ask(GetParam());
        const auto faces = answers();
        ASSERT_EQ(faces.size(), 3u);
        std::set<int> hours;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(answerNumber(*faces[i]), static_cast<int>(i));
            hours.insert(shownHour(*faces[i]));
        }
        EXPECT_EQ(hours.size(), 3u);
        // at() throws on an answer number outside the row, including a negative one, which turns
        // into a huge index.
        const int hour = shownHour(*faces.at(static_cast<std::size_t>(correctAnswer())));
        const std::string h = std::to_string(hour);
        EXPECT_EQ(questionLine(), halfPast() ? "Which clock is half past " + h
                                             : "Which clock is " + h + " o'clock");
        EXPECT_EQ(promptSlots().at(1), "audio/numbers/" + h);
        asked.insert(hour);
        places.insert(correctAnswer());
    }
    EXPECT_EQ(asked.size(), 12u);
    EXPECT_EQ(places.size(), 3u);
}

TEST_P(WhichClockTest, TheFacesStandLeftHighMiddleLowRightHighAtSixTenthsAndTakeTapsAllOver) {
    ask(GetParam());
    const auto faces = answers();
    const engine::Vec2 centres[] = {{2.6f, 5}, {5.12f, 3}, {7.6f, 5}};
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::Vec3 at = faces[i]->transform().position();
        EXPECT_FLOAT_EQ(at.x, centres[i].x);
        EXPECT_FLOAT_EQ(at.y, centres[i].y);
        // The lossy scale includes the parents' scales, so this is the size as seen on screen.
        EXPECT_FLOAT_EQ(faces[i]->transform().lossyScale().x, 0.6f);
        // The collider covers the drawn face, up to its rim.
        const auto drawn = faces[i]->getComponent<engine::SpriteRenderer>()->bounds();
        const auto box = faces[i]->getComponent<engine::BoxCollider2D>()->worldBounds();
        EXPECT_NEAR(box.size().x, drawn.size().x, 1e-4f);
        EXPECT_NEAR(box.size().y, drawn.size().y, 1e-4f);
    }
    EXPECT_FALSE(gameboard().activeSelf());
}

TEST_P(WhichClockTest, AWrongClockDropsWithItsHandsAndTheRightOneEndsTheQuestionInOrder) {
    parentName = "all Object";
    ask(GetParam());
    engine::GameObject* wrong = nullptr;
    for (engine::GameObject* f : answers()) {
        if (answerNumber(*f) != correctAnswer()) wrong = f;
    }
    // A hand is measured instead of the face: it is a child of the face, so its fall shows that
    // the whole clock drops together.
    engine::GameObject& hand = wrong->transform().child(0)->gameObject();
    const float handY = hand.transform().position().y;
    tw.tap(*wrong);
    EXPECT_EQ(mascotState(), "No");
    tw.stepSeconds(1.1);
    EXPECT_NEAR(hand.transform().position().y, handY - 6, 1e-3f);
    EXPECT_EQ(mascotState(), "Idle");

    int finished = 0;
    // The handler holds a reference to the local counter, so it is detached right after the tap,
    // before the counter goes out of scope. Events raised later in the closing are not counted.
    const int id = shell::GameDecider::OnQuestionFinished().attach([&finished] { ++finished; });
    tw.tap(*rightAnswer());
    shell::GameDecider::OnQuestionFinished().detach(id);
    // The half-hour variant raises the event once for a right tap, the full-hour variant twice.
    EXPECT_EQ(finished, halfPast() ? 1 : 2);
    EXPECT_EQ(mascotState(), "Yes");
    for (engine::GameObject* f : answers()) EXPECT_FALSE(tappable(*f));

    // The message comes while the board is hidden and the group still stands; the next question is
    // counted and the board returned after it.
    tw.stepSeconds(3.1);
    ASSERT_EQ(overs.size(), 1u);
    EXPECT_FALSE(overs[0].boardActive);
    EXPECT_TRUE(overs[0].parentStood);
    EXPECT_EQ(overs[0].asked, 1);
    EXPECT_EQ(asked(), 2);
    EXPECT_TRUE(gameboard().activeSelf());
    EXPECT_EQ(tw.find("all Object"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Variants, WhichClockTest,
                         ::testing::Values("WhatTimeReads", "WhatTimeHalfHour"),
                         [](const auto& tp) { return std::string(tp.param); });

}  // namespace
}  // namespace games::clock_money
