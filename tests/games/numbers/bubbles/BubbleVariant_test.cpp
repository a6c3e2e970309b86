/*
 * Checks the number rules of the six bubble games with no scene built: which numbers count as bad,
 * and which numbers a game can draw. One test runs a fixed table through isBad. The other seeds
 * the random generator once and takes 20000 draws per game, so its bounds are statistical and the
 * games share one random sequence.
 */
#include "games/numbers/bubbles/BubbleVariant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Random.h"

namespace games {
namespace {

struct BadCase {
    const BubbleVariant* game;
    int number;
    // Stays 0 in the rows of the four games whose question has no threshold.
    int threshold;
    bool bad;
};

TEST(BubbleVariant, BadNumbersFollowEachGamesQuestion) {
    // Zero is neither negative nor positive, so it is bad in both of those games.
    const BadCase cases[] = {
        {&kEvenNumberVariant, 2, 0, false},      {&kEvenNumberVariant, 59, 0, true},
        {&kOddNumberVariant, 1, 0, false},       {&kOddNumberVariant, 58, 0, true},
        {&kNegativeNumberVariant, -1, 0, false}, {&kNegativeNumberVariant, 0, 0, true},
        {&kNegativeNumberVariant, 7, 0, true},   {&kPositiveNumberVariant, 1, 0, false},
        {&kPositiveNumberVariant, 0, 0, true},   {&kPositiveNumberVariant, -60, 0, true},
        {&kGreaterNumberVariant, 21, 20, false}, {&kGreaterNumberVariant, 19, 20, true},
        {&kGreaterNumberVariant, -5, 20, true},  {&kLessNumberVariant, 19, 20, false},
        {&kLessNumberVariant, -5, 20, false},    {&kLessNumberVariant, 21, 20, true},
    };
    for (const BadCase& c : cases) {
        EXPECT_EQ(c.game->isBad(c.number, c.threshold), c.bad)
            << c.game->className << " " << c.number << " against " << c.threshold;
    }
}

TEST(BubbleVariant, NumbersStayInTheirRangesAndNeverShowTheThreshold) {
    struct Range {
        const BubbleVariant* game;
        int lowest;
        int highest;
    };
    const Range ranges[] = {
        {&kEvenNumberVariant, 1, 59},       {&kOddNumberVariant, 1, 59},
        {&kNegativeNumberVariant, -60, 59}, {&kPositiveNumberVariant, -60, 59},
        {&kGreaterNumberVariant, -60, 59},  {&kLessNumberVariant, -60, 59},
    };
    engine::Random::seed(77);
    constexpr int kThreshold = 25;
    for (const Range& r : ranges) {
        // Both start outside every range, so the first draw replaces them.
        int lowest = 1000;
        int highest = -1000;
        int negatives = 0;
        for (int i = 0; i < 20000; ++i) {
            const int n = r.game->drawNumber(kThreshold);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
            if (n < 0) ++negatives;
            if (r.game->hasThreshold) {
                ASSERT_NE(n, kThreshold) << r.game->className;
            }
        }
        if (r.game->hasThreshold) {
            // Only a redraw (after hitting the threshold) can be negative or 0: rare, not absent.
            EXPECT_GT(negatives, 0) << r.game->className;
            // 600 is 3 percent of the draws. Drawing from -60 to 59 every time would make about
            // half of them negative, near 10000.
            EXPECT_LT(negatives, 600) << r.game->className;
            // Redraws are too rare to be sure of hitting -60, so the low end is only bounded here.
            EXPECT_GE(lowest, r.lowest);
            EXPECT_EQ(highest, r.highest);
        } else {
            EXPECT_EQ(lowest, r.lowest) << r.game->className;
            EXPECT_EQ(highest, r.highest) << r.game->className;
        }
    }
}

}  // namespace
}  // namespace games
