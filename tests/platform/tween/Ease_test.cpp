/*
 * Looks curves up by name and samples them at chosen points, checking the ends shared by all, the
 * values that tell them apart, and the overshoot of two of them. Lookup ignores case and gives
 * null for a name it does not know.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    const auto names = Ease::names();
    // The three tests look up seven different curves by name; without this floor an empty list
    // would pass the loop unnoticed.
    ASSERT_GE(names.size(), 7u);
    for (std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        EaseFunction f = Ease::find(name);
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(f(0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(f(1.0f), 1.0f, 1e-5f);
    }
}

TEST(EaseTest, CurvesArePickedByNameInAnyCase) {
    struct Case {
        const char* name;
        float at;
        float expected;
    };
    // Midpoints tell the curves apart, so a name bound to the wrong curve shows.
    const Case cases[] = {
        {"linear", 0.25f, 0.25f},        {"LINEAR", 0.5f, 0.5f},
        {"easeInCubic", 0.5f, 0.125f},   {"easeincubic", 0.5f, 0.125f},
        {"easeOutCubic", 0.5f, 0.875f},  {"easeOutExpo", 0.5f, 0.96875f},
        {"easeInOutBounce", 0.5f, 0.5f}, {"easeinoutbounce", 0.25f, 0.1171875f},
    };
    // Worked values at 0.5: cubic in is 0.5^3 = 0.125, cubic out 1 - 0.125 = 0.875, expo out 1 -
    // 2^-5 = 0.96875.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EaseFunction f = Ease::find(c.name);
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(f(c.at), c.expected, 1e-5f);
    }
    EXPECT_EQ(Ease::find("easeOutExpo"), Ease::standard());
    EXPECT_EQ(Ease::find("bogus"), nullptr);
    EXPECT_EQ(Ease::find(""), nullptr);
}

TEST(EaseTest, BackAndSpringSwingBeyondTheEnds) {
    EaseFunction back = Ease::find("easeInOutBack");
    ASSERT_NE(back, nullptr);
    EXPECT_LT(back(0.1f), 0.0f);
    EXPECT_GT(back(0.9f), 1.0f);
    EXPECT_NEAR(back(0.5f), 0.5f, 1e-5f);

    EaseFunction spring = Ease::find("spring");
    ASSERT_NE(spring, nullptr);
    float peak = 0;
    // Scans 101 points, so the test need not know where the spring peaks.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, spring(static_cast<float>(i) / 100.0f));
    EXPECT_GT(peak, 1.0f);
}

}  // namespace
}  // namespace engine
