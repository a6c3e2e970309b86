/*
 * Checks the ranges of random draws, and the tick clock that can seed them. Random and TickClock
 * are used through static calls, so each test sets its own seed or tick source, and the clock
 * tests clear the source before they end.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"

using namespace engine;

TEST(RandomTest, IntegerDrawsAreHalfOpenAndFloatDrawsClosed) {
    Random::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::range(1, 4));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    struct Case {
        int lo, hi, expected;
    };
    // An empty or reversed range returns its lower argument: both 5..5 and 5..2 give 5.
    for (Case c : {Case{5, 5, 5}, Case{5, 2, 5}, Case{-3, -2, -3}}) {
        EXPECT_EQ(Random::range(c.lo, c.hi), c.expected) << c.lo << ".." << c.hi;
    }
    // Started at the opposite ends so that the draws pull them outward.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float f = Random::range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
}

TEST(RandomTest, ReseedingFromASetTickSourceRepeatsAndNoTwoReadsAgree) {
    // A source that stands still, as a seeded run's does within one frame.
    const auto readTwice = [] {
        // Setting the source also restarts the clock's ordering. Otherwise the second run would
        // continue above the first run's ticks and the two lists would differ.
        TickClock::setSource([] { return std::int64_t{638000000000000000}; });
        std::vector<std::int64_t> ticks;
        std::vector<int> draws;
        for (int i = 0; i < 3; ++i) {
            ticks.push_back(TickClock::ticks());
            Random::reseedFromTicks();
            draws.push_back(Random::range(0, 1000000));
        }
        return std::pair{ticks, draws};
    };
    const auto [ticks, draws] = readTwice();
    const auto [ticksAgain, drawsAgain] = readTwice();
    TickClock::setSource(nullptr);
    EXPECT_EQ(ticks, ticksAgain);
    EXPECT_EQ(draws, drawsAgain);
    EXPECT_LT(ticks[0], ticks[1]);
    EXPECT_LT(ticks[1], ticks[2]);
    EXPECT_NE(draws[0], draws[1]);
}

TEST(RandomTest, TickReadsMoveOnEvenWhenTheSourceGoesBack) {
    std::int64_t next = 100;
    TickClock::setSource([&next] { return next; });
    const std::int64_t first = TickClock::ticks();
    next = 50;
    const std::int64_t second = TickClock::ticks();
    // A source that is ahead again is passed on exactly, with no offset left from the step back.
    next = 500;
    const std::int64_t third = TickClock::ticks();
    // The source refers to the local `next`, so it must be removed before this function returns.
    TickClock::setSource(nullptr);
    EXPECT_EQ(first, 100);
    EXPECT_GT(second, first);
    EXPECT_EQ(third, 500);
}
