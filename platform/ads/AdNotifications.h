#pragma once
// Hands the ad clients' notifications to the main thread. A client may post from any thread;
// the notifications run on the main thread, in the order posted, when the frame loop pumps them
// (AdNotificationPump, network phase). A notification can wait a number of game-clock seconds
// first (the stand-in clients fill after a short delay this way).
//
// Each notification names a liveness token of its client: once the client is gone the token
// expires and its notifications are dropped unrun, so nothing reaches a destroyed client or
// whoever listened to it.
#include <functional>
#include <memory>

#include "platform/core/World.h"

namespace engine::ads {

class AdNotifications {
  public:
    using Token = std::weak_ptr<const void>;

    // Thread-safe.
    static void post(Token alive, std::function<void()> notification, float delaySeconds = 0);

    // Main thread: runs the notifications that are due at game time `now`. Notifications posted
    // while it runs wait for the next call.
    static void runDue(double now);

    // Notifications not yet run (tests).
    static int pendingCount();
    // Drops every notification not yet run (tests).
    static void clear();
};

// The frame loop's side of AdNotifications. Installed by the ad clients' users:
// World::current().system<AdNotificationPump>().
class AdNotificationPump : public WorldSystem {
  public:
    FramePhase phase() const override { return FramePhase::Network; }
    void tick() override;
};

}  // namespace engine::ads
