#include <gtest/gtest.h>

#include <set>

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
    for (Case c : {Case{5, 5, 5}, Case{5, 2, 5}, Case{-3, -2, -3}}) {
        EXPECT_EQ(Random::range(c.lo, c.hi), c.expected) << c.lo << ".." << c.hi;
    }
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

TEST(RandomTest, ReseedingFromASetTickCountRepeats) {
    TickClock::setSource([] { return std::int64_t{638000000000000000}; });
    Random::reseedFromTicks();
    int a = Random::range(0, 1000000);
    Random::reseedFromTicks();
    int b = Random::range(0, 1000000);
    TickClock::setSource(nullptr);
    EXPECT_EQ(a, b);
}
