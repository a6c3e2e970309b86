// Timed routines on the game clock.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Host : Component {};

// Notes the game time before each wait and -1 at the end, a value the clock never gives. With a
// count of 3 and 1 s waits the marks are about 0, 1, 2 and then -1. The vector must outlive the
// routine, which keeps only a pointer.
Routine ticker(std::vector<double>* marks, float every, int count) {
    for (int i = 0; i < count; ++i) {
        marks->push_back(World::current().clock().time());
        co_await WaitSeconds{every};
    }
    marks->push_back(-1);  // finished
}

class RoutineTest : public ::testing::Test {
protected:
    void stepSeconds(double s) {
        // Rounds to whole frames. As a float, 1/60 is slightly too large, so 3.0 / kFrame falls
        // just under 180 and plain truncation would lose a frame.
        const int frames = static_cast<int>(s / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }
    // Declared first because members are initialised in this order, and obj and host are made from
    // it.
    World world;
    GameObject& obj = world.createObject("host");
    Host& host = obj.addComponent<Host>();
    std::vector<double> marks;
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenOnTheGameClock) {
    host.startRoutine(ticker(&marks, 1.0f, 3), "tick");
    ASSERT_EQ(marks.size(), 1u) << "runs at once up to its first wait";
    // 0.99 s is 59 frames, one short of the wait; the 0.02 s below adds the 60th.
    stepSeconds(0.99);
    EXPECT_EQ(marks.size(), 1u);
    stepSeconds(0.02);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[1], 1.0, 1.0 / 60 + 1e-6);
    stepSeconds(2.0);
    EXPECT_EQ(marks.back(), -1);
    EXPECT_EQ(host.runningRoutineCount(), 0);
}

TEST_F(RoutineTest, ThreeSecondsOfSixtiethsMakeThreeSeconds) {
    host.startRoutine(ticker(&marks, 3.0f, 1), "wait3");
    stepSeconds(3.0);
    EXPECT_EQ(marks.back(), -1) << "180 frames of 1/60 s must satisfy a 3 s wait";
}

TEST_F(RoutineTest, ZeroWaitAndFrameWaitLastUntilTheNextFrame) {
    int n = 0;
    // The counter is passed as a parameter, which is copied into the coroutine frame. A capture
    // would live in the lambda object instead.
    auto r = [](int* count) -> Routine {
        // Even a zero wait suspends, so the count is still 0 when startRoutine() returns.
        co_await WaitSeconds{0};
        ++*count;
        co_await WaitFrame{};
        ++*count;
    };
    host.startRoutine(r(&n));
    EXPECT_EQ(n, 0);
    world.step(kFrame);
    EXPECT_EQ(n, 1);
    world.step(kFrame);
    EXPECT_EQ(n, 2);
}

TEST_F(RoutineTest, StoppedByNameOrAllNeverResume) {
    std::vector<double> other;
    host.startRoutine(ticker(&marks, 0.5f, 100), "a");
    host.startRoutine(ticker(&other, 0.5f, 100), "b");
    host.stopRoutine("a");
    stepSeconds(2);
    // The single mark was made at the start, before the stop.
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_GT(other.size(), 3u);
    host.stopAllRoutines();
    auto before = other.size();
    stepSeconds(2);
    EXPECT_EQ(other.size(), before);
}

TEST_F(RoutineTest, EndsWithItsComponentAndOnDeactivation) {
    // The routine below loops forever, so its local can only be destroyed along with the coroutine
    // frame. The flag therefore shows when the frame is freed.
    struct Guard {
        bool* destroyed;
        ~Guard() { *destroyed = true; }
    };
    bool localsDestroyed = false;
    auto holdLocal = [](bool* flag) -> Routine {
        Guard g{flag};
        for (;;) co_await WaitFrame{};
    };
    host.startRoutine(holdLocal(&localsDestroyed));
    // Takes effect without a step, whereas destroying the component below needs one.
    obj.setActive(false);
    EXPECT_TRUE(localsDestroyed) << "deactivation ends the routine and runs its destructors";

    obj.setActive(true);
    localsDestroyed = false;
    host.startRoutine(holdLocal(&localsDestroyed));
    world.destroy(host);
    world.step(kFrame);
    EXPECT_TRUE(localsDestroyed);
}

TEST_F(RoutineTest, StoppingItselfMidRunIsSafe) {
    int after = 0;
    auto selfStop = [](Host* h, int* count) -> Routine {
        co_await WaitFrame{};
        // The routine is still running here, and destroying a coroutine that is not suspended is
        // undefined. The stop has to let it reach its next wait and then never resume it.
        h->stopAllRoutines();
        co_await WaitFrame{};
        ++*count;
    };
    host.startRoutine(selfStop(&host, &after));
    stepSeconds(0.5);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(host.runningRoutineCount(), 0);
}

TEST_F(RoutineTest, AnExceptionEndsThatRoutineOnly) {
    auto thrower = []() -> Routine {
        co_await WaitFrame{};
        throw std::runtime_error("kaboom");
    };
    LogCapture log;
    host.startRoutine(thrower(), "bad");
    host.startRoutine(ticker(&marks, 0.1f, 100), "good");
    stepSeconds(0.5);
    EXPECT_TRUE(log.contains("kaboom"));
    EXPECT_TRUE(host.isRoutineRunning("good"));
    EXPECT_FALSE(host.isRoutineRunning("bad"));
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
    bool ready = false;
    int stage = 0;
    auto inner = [](int* s) -> Routine {
        co_await WaitSeconds{0.5f};
        *s = 2;
    };
    // The captured `inner` lives in the lambda object, which must stay alive while the routine
    // runs.
    auto outer = [inner](bool* r, int* s) -> Routine {
        co_await WaitUntil{[r] { return *r; }};
        *s = 1;
        co_await inner(s);
        *s = 3;
    };
    host.startRoutine(outer(&ready, &stage));
    stepSeconds(1);
    EXPECT_EQ(stage, 0);
    ready = true;
    world.step(kFrame);
    EXPECT_EQ(stage, 1);
    // 36 frames cover the inner 0.5 s wait. The inner routine then sets 2, and the outer one
    // resumes after it and sets 3.
    stepSeconds(0.6);
    EXPECT_EQ(stage, 3);
}

}  // namespace
