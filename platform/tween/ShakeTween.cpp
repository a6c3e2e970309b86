/*
 * Shakes an object by laying a shrinking offset over its position. shakePosition() ends an older
 * shake of the object, adds a new job to the TweenSystem and returns a handle that refers to the
 * job weakly. In the job, advance() adds an offset and withdraw() takes the same offset away, so
 * other movement of the object is kept.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/TweenSystem.h"

namespace engine {
namespace {

class ShakeJob : public TweenJob {
  public:
    ShakeJob(GameObject& object, float duration, Vec3 strength, int vibrato,
             std::function<void()> onComplete, double now)
        : TweenJob(object, Layer::Offset),
          duration_(std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f),
          strength_(strength),
          onComplete_(std::move(onComplete)),
          startedAt_(now) {
        // Vibrato 10 over 0.5 seconds gives 5 steps. The lower bound keeps steps_ - 1 above 0 for
        // the division in swing(); the upper one keeps the cast to int in range.
        const double steps = std::round(static_cast<double>(std::max(0, vibrato)) * duration_);
        steps_ = static_cast<int>(std::clamp(steps, 2.0, 100000.0));
    }

  protected:
    bool advance(double now) override {
        const double elapsed = now - startedAt_;
        if (duration_ <= 0.0f || elapsed >= duration_) return true;  // back at its place
        const double stepLength = static_cast<double>(duration_) / steps_;
        // Rounding just before the end could give k = steps_, hence the min. With 5 steps of 0.1
        // s, 0.25 s gives k = 2 and f = 0.5, halfway from -0.75 to +0.5 of the strength.
        const int k = std::min(steps_ - 1, static_cast<int>(elapsed / stepLength));
        const float f = static_cast<float>((elapsed - k * stepLength) / stepLength);
        const Vec3 offset = Vec3::lerp(swing(k - 1), swing(k), f);
        Transform& t = object()->transform();
        // Adds to the current position, so withdraw() must have removed the previous offset first
        // or the offsets would pile up.
        t.setPosition(t.position() + offset);
        applied_ = offset;
        return false;
    }

    void complete() override {
        if (!onComplete_) return;
        // The callback is held in a local while it runs, not in the job's member.
        auto callback = std::move(onComplete_);
        try {
            callback();
        } catch (const std::exception& e) {
            Log::write(std::string("Shake completion failed: ") + e.what());
        } catch (...) {
            Log::write("Shake completion failed");
        }
    }

    void withdraw() override {
        GameObject* o = object();
        if (!o) return;
        o->transform().setPosition(o->transform().position() - applied_);
        // Cleared so that a second call takes nothing away.
        applied_ = {};
    }

  private:
    // Where swing i ends: alternately along +strength and -strength, shrinking to nothing at the
    // last one. Swing -1 is the starting place.
    Vec3 swing(int i) const {
        if (i < 0 || i >= steps_ - 1) return {};
        const float size = static_cast<float>(steps_ - 1 - i) / static_cast<float>(steps_ - 1);
        return strength_ * (i % 2 == 0 ? size : -size);
    }

    float duration_;
    Vec3 strength_;
    std::function<void()> onComplete_;
    double startedAt_;
    int steps_ = 2;
    Vec3 applied_;
};

}  // namespace

void ShakeHandle::kill() {
    // A default handle, or one whose job is gone, locks to null and does nothing.
    if (auto j = job_.lock()) j->end();
}

bool ShakeHandle::isActive() const {
    auto j = job_.lock();
    return j && !j->ended();
}

ShakeHandle ShakeTween::shakePosition(GameObject& object, float duration, Vec3 strength,
                                      int vibrato, std::function<void()> onComplete) {
    if (object.isPendingDestroy() || object.isDestroyed()) return {};
    if (!object.activeInHierarchy()) {
        Log::write("Shake not started: '" + object.name() + "' is inactive");
        return {};
    }
    TweenSystem& system = TweenSystem::get();
    for (const auto& j : system.jobsOn(object)) {
        // The cast picks out this facility's shakes; tweens of other job types on the object go
        // on.
        if (dynamic_cast<ShakeJob*>(j.get())) j->end();
    }
    auto job = std::make_shared<ShakeJob>(object, duration, strength, vibrato,
                                          std::move(onComplete), World::current().clock().time());
    system.add(job);
    return ShakeHandle(job);
}

}  // namespace engine
