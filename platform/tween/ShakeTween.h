#pragma once
// The small shake facility (the parent gate's panel): a position shake with a completion callback
// and a kill.
//
// The shake makes round(vibrato x duration) steps (at least 2), each lasting duration / steps
// seconds, that swing alternately along +strength and -strength in world axes, every swing
// smaller than the one before, the last one returning the object to where the shake began.
// A new shake of an object kills a shake of this facility still running on it (no completion),
// and the new one starts from where the old one began. A shake ends silently when its object is
// destroyed or deactivated. Runs in the world's animation phase on the game clock (TweenSystem)
// and combines with moves of the same object.
#include <functional>
#include <memory>

#include "platform/core/Math.h"

namespace engine {

class GameObject;
class TweenJob;

class ShakeHandle {
  public:
    ShakeHandle() = default;
    // Ends the shake now, without its completion; the object goes back to where it began.
    void kill();
    // True while the shake runs (not completed, killed or ended with its object).
    bool isActive() const;

  private:
    friend class ShakeTween;
    explicit ShakeHandle(std::weak_ptr<TweenJob> job) : job_(std::move(job)) {}
    std::weak_ptr<TweenJob> job_;
};

class ShakeTween {
  public:
    // duration in seconds (0 or less: completes at the next tween tick); strength in world
    // units along each axis; vibrato in swings per second. onComplete runs once when the shake
    // has returned the object to its place. An inactive object is not shaken (logged) and the
    // handle is inactive.
    static ShakeHandle shakePosition(GameObject& object, float duration, Vec3 strength, int vibrato,
                                     std::function<void()> onComplete = {});
};

}  // namespace engine
