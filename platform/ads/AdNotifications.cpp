#include "platform/ads/AdNotifications.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine::ads {
namespace {

struct Pending {
    AdNotifications::Token alive;
    std::function<void()> run;
    float delay = 0;
    double dueAt = -1;  // set when the main thread first sees it
};

struct Queue {
    std::mutex mutex;
    std::vector<Pending> incoming;  // posted, not yet seen by the main thread
    std::vector<Pending> waiting;   // main thread only
};

Queue& queue() {
    static Queue q;
    return q;
}

}  // namespace

void AdNotifications::post(Token alive, std::function<void()> notification, float delaySeconds) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.incoming.push_back(
        Pending{std::move(alive), std::move(notification), delaySeconds > 0 ? delaySeconds : 0.0f});
}

void AdNotifications::runDue(double now) {
    Queue& q = queue();
    {
        std::lock_guard lock(q.mutex);
        for (auto& p : q.incoming) {
            p.dueAt = now + p.delay;
            q.waiting.push_back(std::move(p));
        }
        q.incoming.clear();
    }
    // Take the due ones out first: a notification may post again or clear the queue.
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : q.waiting) {
        if (p.dueAt <= now) {
            due.push_back(std::move(p));
        } else {
            later.push_back(std::move(p));
        }
    }
    q.waiting = std::move(later);
    for (auto& p : due) {
        if (!p.alive.expired() && p.run) p.run();
    }
}

int AdNotifications::pendingCount() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    return static_cast<int>(q.incoming.size() + q.waiting.size());
}

void AdNotifications::clear() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.incoming.clear();
    q.waiting.clear();
}

void AdNotificationPump::tick() {
    AdNotifications::runDue(World::current().clock().time());
}

}  // namespace engine::ads
