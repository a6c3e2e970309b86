// The clock's pure rules: hand angles of the time rows, the direction of a dragged hand and the
// judging window around the dial.
#include <gtest/gtest.h>

#include <stdexcept>

#include "games/clock_money/clocks/ClockFace.h"
#include "games/clock_money/clocks/HandAngles.h"
#include "platform/core/Math.h"

namespace games::clock_money {
namespace {

TEST(ClockAngles, WholeAndHalfHoursPointWhereAClockShowsThem) {
    const struct {
        TimeRow row;
        bool halfPast;
        float hour;  // as drawn, folded into [0, 360)
        float minute;
    } cases[] = {
        {{3, 0}, false, 90, 0},     {{12, 0}, false, 0, 0},    {{6, 0}, false, 180, 0},
        {{3, 0}, true, 105, 180},   {{12, 0}, true, 15, 180},  {{11, 0}, true, 345, 180},
        {{6, 10}, false, 180, 300}, {{4, 9}, false, 120, 270},
    };
    for (const auto& c : cases) {
        const float hour = c.halfPast ? halfPastHourAngle(c.row) : hourHandAngle(c.row);
        const float minute = c.halfPast ? kHalfPastMinuteAngle : minuteHandAngle(c.row);
        EXPECT_FLOAT_EQ(engine::normalizeDegrees(hour), c.hour) << c.row.hour;
        EXPECT_FLOAT_EQ(engine::normalizeDegrees(minute), c.minute) << c.row.hour;
    }
    EXPECT_FLOAT_EQ(hourHandAngle({12, 0}), 360);
    EXPECT_FLOAT_EQ(halfPastHourAngle({12, 0}), 375);
}

TEST(ClockAngles, WholeHourRowsRunFromOneToTwelve) {
    for (std::size_t r = 0; r < kWholeHours.size(); ++r) {
        EXPECT_EQ(kWholeHours[r].hour, static_cast<float>(r + 1));
        EXPECT_EQ(kWholeHours[r].steps, 0);
    }
}

TEST(HandDrag, TheHandPointsAtThePointer) {
    const struct {
        engine::Vec2 offset;
        float pointer;    // counter-clockwise from +x
        float handAngle;  // clockwise from 12
    } cases[] = {
        {{0, 1}, 90, 0},      {{1, 0}, 0, 90},  {{0, -2}, 270, 180},
        {{-1, 0}, 180, 270},  {{1, 1}, 45, 45}, {{0, 0}, 0, 90},  // on the pivot: 3 o'clock
        {{-1, -1}, 225, 225},
    };
    for (const auto& c : cases) {
        const float pointer = pointerAngle(c.offset);
        EXPECT_NEAR(pointer, c.pointer, 1e-3f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(engine::normalizeDegrees(-handRotationFor(pointer)), c.handAngle, 1e-3f);
    }
}

TEST(HandDrag, TheWindowIsStrictAndWrapsAroundTwelve) {
    const struct {
        float target;
        float dragged;
        float window;
        bool right;
    } cases[] = {
        // The hour hand: 8 degrees.
        {90, 97.9f, 8, true},
        {90, 82.1f, 8, true},
        {90, 98, 8, false},
        {90, 82, 8, false},
        {0, 355, 8, true},
        {360, 7, 8, true},
        {0, 352, 8, false},
        {-90, 270, 8, true},
        // The minute hand: 3 degrees.
        {0, 2, 3, true},
        {0, 358, 3, true},
        {0, 3, 3, false},
        {0, 357, 3, false},
        {0, 355, 3, false},
        {180, 182, 3, true},
    };
    for (const auto& c : cases) {
        // Compared as the pivots hold them: rotations about z, minus the hand angles.
        EXPECT_EQ(withinWindow(-c.target, -c.dragged, c.window), c.right)
            << c.target << " vs " << c.dragged << " within " << c.window;
    }
    EXPECT_FLOAT_EQ(dialDistance(10, 350), 20);
    EXPECT_FLOAT_EQ(dialDistance(0, 180), 180);
}

}  // namespace
}  // namespace games::clock_money
