/*
 * Checks that drawDistinct() fills an array with different numbers from a range whose upper end is
 * excluded, leaving out one number if asked, and returns false when the range holds too few.
 */
#include "games/clock_money/Draws.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "platform/core/Random.h"

namespace games::clock_money {
namespace {

TEST(Draws, DistinctDrawsCoverTheRangeAndLeaveOutTheExcludedNumber) {
    engine::Random::seed(7);
    std::set<int> seen;
    std::array<int, 4> four{};
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(drawDistinct(four, 1, 13, 5));
        const std::set<int> unique(four.begin(), four.end());
        EXPECT_EQ(unique.size(), 4u);
        EXPECT_FALSE(unique.contains(5));
        seen.insert(four.begin(), four.end());
    }
    // 1 to 12 without 5 leaves 11 numbers.
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 12);
}

TEST(Draws, ARangeTooSmallEndsAndSaysSo) {
    std::array<int, 3> three{};
    // 10 and 11 are the only candidates for three places.
    EXPECT_FALSE(drawDistinct(three, 10, 12));
    // Just enough room: the only set left is {0, 2}.
    std::array<int, 2> two{};
    EXPECT_TRUE(drawDistinct(two, 0, 3, 1));
    EXPECT_EQ(two[0] + two[1], 2);
    EXPECT_NE(two[0], two[1]);
}

}  // namespace
}  // namespace games::clock_money
