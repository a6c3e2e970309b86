/*
 * Checks how messages and events reach their listeners: at once or after a delay, by payload type,
 * and while the list of listeners changes during delivery. The listeners append to a vector, so
 * its contents show who was called and in what order. The dispatcher is a single shared instance,
 * and its delayed messages move on only when the world is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/message/Event.h"
#include "platform/message/MessageDispatcher.h"

using namespace engine;

namespace {

class MessageTest : public ::testing::Test {
protected:
    World world;
    MessageDispatcher& d = MessageDispatcher::get();
    std::vector<std::string> calls;
};

TEST_F(MessageTest, DeliversAtOnceToASnapshotInOrderOfAdding) {
    int second = 0;
    d.listen<float>("QUESTIONOVER", [&](float v) {
        calls.push_back("first " + std::to_string(static_cast<int>(v)));
        // The id is captured by reference because the second listener is added only after this
        // lambda is made.
        d.removeListener("QUESTIONOVER", second);  // removed mid-delivery: not called
        d.listen<float>("QUESTIONOVER", [&](float) { calls.push_back("added late"); });
    });
    second = d.listen<float>("QUESTIONOVER", [&](float) { calls.push_back("second"); });
    d.send("QUESTIONOVER", 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
}

TEST_F(MessageTest, WrongPayloadTypeIsLoggedAndThatListenerSkipped) {
    LogCapture log;
    d.listen<bool>("OnNetWorkCheck", [&](bool) { calls.push_back("bool"); });
    d.listen<void>("OnNetWorkCheck", [&] { calls.push_back("any"); });
    // The payload is an int, which is not converted to bool. A listener for void accepts whatever
    // payload comes.
    d.send("OnNetWorkCheck", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"any"}));
    EXPECT_TRUE(log.contains("OnNetWorkCheck"));
}

TEST_F(MessageTest, DelayedMessagesArriveOnTheGameClock) {
    d.listen<std::string>("PARENTGATE", [&](const std::string& s) { calls.push_back(s); });
    d.send("PARENTGATE", std::string("rate"), nullptr, 0.5f);
    // 29 steps make about 0.483 s, short of the 0.5 s delay; the 30th reaches it.
    for (int i = 0; i < 29; ++i) world.step(1.0f / 60);
    EXPECT_TRUE(calls.empty());
    world.step(1.0f / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"rate"}));
}

TEST_F(MessageTest, ListenersOfADestroyedOwnerAreDropped) {
    struct Owner : Component {};
    auto& o = world.createObject("o");
    auto& owner = o.addComponent<Owner>();
    d.listen<void>("X", [&] { calls.push_back("x"); }, &owner);
    world.destroy(o);
    world.step(0.1f);
    d.send("X");
    EXPECT_TRUE(calls.empty());
}

TEST(EventTest, DetachDuringRaiseSkipsTheDetachedHandler) {
    Event<int> e;
    std::vector<int> got;
    int b = 0;
    e.attach([&](int v) {
        got.push_back(v);
        // Raising 3 detaches the second handler before its turn, so 30 is not recorded. Raising 4
        // detaches the same id again, which does nothing.
        e.detach(b);
    });
    b = e.attach([&](int v) { got.push_back(v * 10); });
    e.raise(3);
    e.raise(4);
    EXPECT_EQ(got, (std::vector<int>{3, 4}));
}

}  // namespace
