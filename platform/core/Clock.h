#pragma once
// The game clock: advanced only by the frame loop, so a headless run can play minutes of game in
// milliseconds and tests see exactly the time they step. Seconds as double internally, float at
// the surface like the rest of the game.
#include <cstdint>
#include <functional>

namespace engine {

class Clock {
  public:
    // Seconds since the world started, as of the current frame.
    double time() const { return time_; }
    // Seconds the current frame advanced.
    float deltaTime() const { return delta_; }
    // Number of frames stepped so far; the first stepped frame is 1.
    std::uint64_t frame() const { return frame_; }

    void advance(float dt) {
        delta_ = dt;
        time_ += dt;
        ++frame_;
    }

  private:
    double time_ = 0;
    float delta_ = 0;
    std::uint64_t frame_ = 0;
};

// The clock's tick count that random reseeding reads (100 ns units, like a system tick count).
// Tests and seeded runs replace the source so that reseeding is repeatable.
class TickClock {
  public:
    static std::int64_t ticks();
    // Replace the source; an empty function restores the wall clock.
    static void setSource(std::function<std::int64_t()> source);
    // The source set last (empty: the wall clock).
    static std::function<std::int64_t()> currentSource();
};

}  // namespace engine
