// A routine that throws, whether before its first wait or after it, ends with one log line that
// names it and its object; the object's other routines run on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it only gives the routines a component to run on.
struct Host : Component {};

// The flags pick the moment and the kind of failure. The thrown int is no std::exception and
// carries no message, so its log line ends after "failed".
Routine failing(bool waitFirst, bool standardError) {
    if (waitFirst) co_await WaitFrame{};
    if (standardError) throw std::runtime_error("kaboom");
    throw 7;
}

Routine forever() {
    for (;;) co_await WaitFrame{};
}

TEST(RoutineFailureTest, AThrowingRoutineEndsWithALineNamingItAndItsObject) {
    const struct {
        bool waitFirst;
        bool standardError;
        const char* line;
    } cases[] = {
        {false, true, "Routine 'bad' on 'host' failed: kaboom"},
        {false, false, "Routine 'bad' on 'host' failed"},
        {true, true, "Routine 'bad' on 'host' failed: kaboom"},
        {true, false, "Routine 'bad' on 'host' failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line + std::string(c.waitFirst ? " after a wait" : " at once"));
        World world;
        Host& host = world.createObject("host").addComponent<Host>();
        LogCapture log;
        host.startRoutine(forever(), "good");
        // Without a first wait the throw happens inside this call, and it must not reach the
        // caller.
        host.startRoutine(failing(c.waitFirst, c.standardError), "bad");
        // The first step brings on the delayed failure; the others show that it is not logged
        // again.
        for (int i = 0; i < 3; ++i) world.step(1.0f / 60.0f);
        ASSERT_EQ(log.count("failed"), 1);
        EXPECT_TRUE(log.contains(c.line));
        // The line without a message is also the beginning of the one with it, so contains() alone
        // cannot tell them apart. The colon does.
        EXPECT_EQ(log.contains("failed:"), c.standardError);
        EXPECT_FALSE(host.isRoutineRunning("bad"));
        EXPECT_TRUE(host.isRoutineRunning("good"));
    }
}

}  // namespace
