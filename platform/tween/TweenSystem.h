#pragma once
// Runs the animations of both tweening facilities (the named-parameter tweens and the shake
// tween) once per frame, in the world's animation phase, on the game clock.
//
// Each animation is a job bound to one object. A job ends silently, without its completion, once
// its object is destroyed, waits to be destroyed or is inactive in the hierarchy. Jobs of the
// placement layer set positions, rotations and scales; jobs of the offset layer (shakes) add a
// displacement on top, which they take back at the start of every tick, so that a shake and a
// move of the same object combine instead of fighting. Jobs advance in the order they were made.
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace engine {

class TweenJob {
  public:
    enum class Layer { Placement, Offset };

    TweenJob(GameObject& object, Layer layer) : object_(object.ref()), layer_(layer) {}
    virtual ~TweenJob() = default;
    TweenJob(const TweenJob&) = delete;
    TweenJob& operator=(const TweenJob&) = delete;

    // The animated object, or nullptr once it is destroyed.
    GameObject* object() const { return object_.get(); }
    Layer layer() const { return layer_; }
    bool ended() const { return ended_; }
    // Ends the job now, without its completion; an offset job takes its displacement back.
    void end();

  protected:
    // Moves the animation to the clock time `now` (seconds). Returns true once it is complete.
    virtual bool advance(double now) = 0;
    // Called once, right after the advance that completed the job.
    virtual void complete() {}
    // Offset layer: take back the displacement added on top of the object's placement.
    virtual void withdraw() {}

  private:
    friend class TweenSystem;
    Ref<GameObject> object_;
    Layer layer_;
    bool ended_ = false;
};

class TweenSystem : public WorldSystem {
  public:
    static TweenSystem& get() { return World::current().system<TweenSystem>(); }

    FramePhase phase() const override { return FramePhase::Animation; }
    void tick() override;

    void add(std::shared_ptr<TweenJob> job);
    // The running jobs on this object, oldest first.
    std::vector<std::shared_ptr<TweenJob>> jobsOn(const GameObject& object) const;

    // True the first time a key is passed in this world: for diagnostics that are logged once.
    bool firstMention(std::string_view key);
    // The generator of the shakes' random displacements. Separate from the game's generator, so
    // that a shake does not change the game's sequence of draws.
    std::minstd_rand& random() { return random_; }

  private:
    static bool objectLive(const TweenJob& job);

    std::vector<std::shared_ptr<TweenJob>> jobs_;
    std::set<std::string, std::less<>> mentioned_;
    std::minstd_rand random_{20240611u};
};

}  // namespace engine
