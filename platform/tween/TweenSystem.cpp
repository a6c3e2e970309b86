/*
 * Holds the running jobs and advances them in passes over a snapshot: jobs of dead objects end,
 * offset displacements come off, then placement jobs advance and offset jobs after them. Ended
 * jobs stay in the list, flagged, until the tick's last step removes them.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

namespace engine {

void TweenJob::end() {
    if (ended_) return;
    ended_ = true;
    // Once the object is destroyed there is nothing left to take a displacement back from.
    if (object()) withdraw();
}

bool TweenSystem::objectLive(const TweenJob& job) {
    GameObject* o = job.object();
    return o && !o->isPendingDestroy() && o->activeInHierarchy();
}

void TweenSystem::add(std::shared_ptr<TweenJob> job) {
    jobs_.push_back(std::move(job));
}

std::vector<std::shared_ptr<TweenJob>> TweenSystem::jobsOn(const GameObject& object) const {
    std::vector<std::shared_ptr<TweenJob>> out;
    for (const auto& j : jobs_) {
        if (!j->ended_ && j->object() == &object) out.push_back(j);
    }
    return out;
}

bool TweenSystem::firstMention(std::string_view key) {
    if (mentioned_.find(key) != mentioned_.end()) return false;
    mentioned_.emplace(key);
    return true;
}

void TweenSystem::tick() {
    const double now = World::current().clock().time();
    // Jobs made during this tick (by completions) wait for the next one.
    const auto snapshot = jobs_;
    for (const auto& j : snapshot) {
        if (!j->ended_ && !objectLive(*j)) j->end();
    }
    // Every shake is undone before a placement job advances, so moves read and write the
    // undisplaced position.
    for (const auto& j : snapshot) {
        if (!j->ended_ && j->layer_ == TweenJob::Layer::Offset) j->withdraw();
    }
    for (TweenJob::Layer layer : {TweenJob::Layer::Placement, TweenJob::Layer::Offset}) {
        for (const auto& j : snapshot) {
            if (j->ended_ || j->layer_ != layer) continue;
            // A completion earlier in this tick may have removed or hidden the object.
            if (!objectLive(*j)) {
                j->end();
                continue;
            }
            if (j->advance(now)) {
                // Flagged before the completion runs, so that code called from it no longer finds
                // this job through jobsOn(), and end() on it does nothing.
                j->ended_ = true;
                j->complete();
            }
        }
    }
    std::erase_if(jobs_, [](const auto& j) { return j->ended_; });
}

}  // namespace engine
