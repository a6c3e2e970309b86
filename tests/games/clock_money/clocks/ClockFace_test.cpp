/*
 * Builds clocks from plain coloured pictures and checks where their hands really lie in the world.
 * A hand is a picture under a pivot, so the tests take base and tip from the picture's corners and
 * compare them with the clock's centre and the hand's length. One test builds a single full-size
 * clock, one a shrunk clock of the three-clock layout, and the last makes the calls that must
 * build nothing.
 */
#include "games/clock_money/clocks/ClockFace.h"

#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteList.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/testkit/TestWorld.h"

namespace games::clock_money {
namespace {

// Hands of the shipped proportions: 26 x 110 and 18 x 190 pixels, on a 360 pixel face.
engine::SpriteList clockPictures() {
    // The order matters: picture 0 is the hour hand, 1 the minute hand and 2 the face.
    return {engine::Sprite::solid("hour", 26, 110, engine::Color::black()),
            engine::Sprite::solid("minute", 18, 190, engine::Color::red()),
            engine::Sprite::solid("face", 360, 360, engine::Color::white())};
}

// The middle of the hand picture's lower edge and its tip, in world units.
struct HandEnds {
    engine::Vec3 base;
    engine::Vec3 tip;
};
// Corners 0 and 1 span the picture's lower edge, 2 and 3 its upper one, so both midpoints lie on
// the hand's long axis however it is turned.
HandEnds endsOf(const ClockHand& hand) {
    engine::Vec3 c[4];
    hand.picture.get()->getComponent<engine::SpriteRenderer>()->worldCorners(c);
    return {(c[0] + c[1]) * 0.5f, (c[2] + c[3]) * 0.5f};
}

// Compares x and y only; the depth of a hand is checked apart, against kHandDepth.
void expectNear(engine::Vec3 a, engine::Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

TEST(ClockFace, OneClockHandsStandOnTheCentreAndPointAtTheirHours) {
    testkit::TestWorld tw;
    auto& parent = tw.create("Game Objects");
    // 3 o'clock: the hour hand to the right, the minute hand up.
    auto clock = buildClock(clockPictures(), "Hour Hand", kOneClockCentre, 90, 0,
                            ClockLayout::OneClock, &parent);
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->face.get()->transform().parent(), &parent.transform());
    // In this layout the pivots hang beside the face under the parent, not under the face.
    EXPECT_EQ(clock->hour.pivot.get()->transform().parent(), &parent.transform());
    EXPECT_EQ(clock->minute.pivot.get()->name(), "minute Hand");
    EXPECT_EQ(clock->minute.picture.get()->name(), "minute child");
    EXPECT_FLOAT_EQ(clock->hour.pivot.get()->transform().position().z, kHandDepth);

    const HandEnds hour = endsOf(clock->hour);
    expectNear(hour.base, kOneClockCentre, "hour base");
    // 110 pixels at 100 to the unit make a hand of 1.1 units.
    expectNear(hour.tip, {kOneClockCentre.x + 1.1f, kOneClockCentre.y}, "hour tip");
    // The minute hand is measured after its 0.8 vertical scale.
    const HandEnds minute = endsOf(clock->minute);
    expectNear(minute.base, kOneClockCentre, "minute base");
    expectNear(minute.tip, {kOneClockCentre.x, kOneClockCentre.y + 1.9f * 0.8f}, "minute tip");
    EXPECT_FLOAT_EQ(shownHandAngle(*clock->hour.pivot.get()), 90);
}

TEST(ClockFace, ThreeClockHandsShrinkWithTheFaceAndKeepTheirBasesOnTheCentre) {
    testkit::TestWorld tw;
    // Half past 12 on the right-hand clock.
    const engine::Vec2 centre = kThreeClockCentres[2];
    auto clock = buildClock(clockPictures(), "clock Board 2", centre, halfPastHourAngle({12, 0}),
                            kHalfPastMinuteAngle, ClockLayout::ThreeClocks, nullptr);
    ASSERT_TRUE(clock);
    engine::GameObject& face = *clock->face.get();
    // Here the pivot is a child of the face, so the hand shrinks with the face's scale.
    EXPECT_EQ(clock->hour.pivot.get()->transform().parent(), &face.transform());
    EXPECT_FLOAT_EQ(face.transform().localScale().x, kThreeClockScale);

    const HandEnds hour = endsOf(clock->hour);
    const HandEnds minute = endsOf(clock->minute);
    expectNear(hour.base, centre, "hour base");
    expectNear(minute.base, centre, "minute base");
    // 0.6 of 1.1 units, 15 degrees past 12; the minute hand 0.6 of 1.52 units straight down.
    const float h = 1.1f * kThreeClockScale;
    expectNear(hour.tip,
               {centre.x + h * std::sin(15 * engine::kDegToRad),
                centre.y + h * std::cos(15 * engine::kDegToRad)},
               "hour tip");
    expectNear(minute.tip, {centre.x, centre.y - 1.52f * kThreeClockScale}, "minute tip");
    // halfPastHourAngle gives 375 for 12, a full turn more than the 15 read back here.
    EXPECT_FLOAT_EQ(shownHandAngle(*clock->hour.pivot.get()), 15);
}

TEST(ClockFace, AShortPictureListBuildsNothing) {
    testkit::TestWorld tw;
    auto& parent = tw.create("Game Objects");
    engine::SpriteList two{engine::Sprite::solid("hour", 26, 110, engine::Color::black()),
                           engine::Sprite::solid("minute", 18, 190, engine::Color::red())};
    // The list ends before picture 2, the face.
    EXPECT_FALSE(
        buildClock(two, "Hour Hand", kOneClockCentre, 0, 0, ClockLayout::OneClock, &parent));
    // The one-clock layout needs a parent; the three-clock layout above is built without one.
    EXPECT_FALSE(buildClock(clockPictures(), "Hour Hand", kOneClockCentre, 0, 0,
                            ClockLayout::OneClock, nullptr));
    tw.step();
    // Neither refused call may leave a lone hand behind under the parent.
    EXPECT_EQ(parent.transform().childCount(), 0u);
    EXPECT_TRUE(tw.log().contains("clock: no picture 2"));
}

}  // namespace
}  // namespace games::clock_money
