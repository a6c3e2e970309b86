// Ad-client notifications reach the game on the main thread, in order, after their delay, and
// never once their client is gone.
#include "platform/ads/AdNotifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "tests/testkit/TestWorld.h"

namespace {

using engine::ads::AdNotifications;

// Posts callbacks for a shared client object, then steps a test world to see when they run. The
// queue is static and outlives a test, so it is emptied both before and after one. SetUp asks the
// world for the pump because stepping the world is what delivers the queued callbacks.
class AdNotificationsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AdNotifications::clear();
        tw.world().system<engine::ads::AdNotificationPump>();
    }
    void TearDown() override { AdNotifications::clear(); }
    testkit::TestWorld tw;
    std::shared_ptr<int> client = std::make_shared<int>(0);
};

TEST_F(AdNotificationsTest, PostsFromOtherThreadsRunOnTheMainThreadInOrder) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread sender([&] {
        for (int i = 0; i < 100; ++i) {
            AdNotifications::post(client, [&, i] {
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // The join puts all 100 posts before the checks, so the unlocked vectors are never used by two
    // threads at once, and a callback run by the sender would already show in them.
    sender.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs on the sender's thread";
    tw.step();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    for (const auto& id : threads) EXPECT_EQ(id, mainThread);
}

TEST_F(AdNotificationsTest, DelayedNotificationsWaitOnTheGameClockAndDieWithTheirClient) {
    int early = 0;
    int late = 0;
    int orphan = 0;
    // Posted first but due last, so the undelayed one posted after it has to overtake it.
    AdNotifications::post(
        client, [&] { ++late; }, 2.0f);
    AdNotifications::post(client, [&] { ++early; });
    auto gone = std::make_shared<int>(0);
    AdNotifications::post(
        gone, [&] { ++orphan; }, 0.5f);
    // Drops the last owner while its notification still waits. Had the queue kept the client
    // alive, orphan would be counted well before the final check.
    gone.reset();
    tw.step();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
    // The frame already stepped plus 1.9 s is still short of the 2.0 s delay; 0.2 s more passes
    // it.
    tw.stepSeconds(1.9);
    EXPECT_EQ(late, 0);
    tw.stepSeconds(0.2);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(orphan, 0);
    EXPECT_EQ(AdNotifications::pendingCount(), 0);

    // A notification that posts another runs it at the next frame, not in the same pass.
    int chained = 0;
    AdNotifications::post(client, [&] { AdNotifications::post(client, [&] { ++chained; }); });
    tw.step();
    EXPECT_EQ(chained, 0);
    tw.step();
    EXPECT_EQ(chained, 1);
}

}  // namespace
