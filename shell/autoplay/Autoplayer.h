#pragma once
// The scripted player in the game scene. Every thinkSeconds of game time it looks for answer
// objects that can be tapped (a NewTouch whose collider is on, on screen, and not covered by
// another collider) and taps one through the real pointer: the right one, or now and then
// (wrongChance) a wrong one first; with no answer to tap it presses the first button of a menu
// that stands between questions. It counts
// every question asked (GameDecider's question-fired event) and every answer its taps gave.
// Drag games are left alone. Its choices come from a generator of its own, so the game's
// draws are the same with or without it.
#include <cstdint>
#include <random>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace shell {

class Autoplayer : public engine::Component {
  public:
    float thinkSeconds = 1.2f;
    float wrongChance = 0.25f;

    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    engine::GameObject* chooseTarget();

    enum class Phase { Thinking, Pressed };
    Phase phase_ = Phase::Thinking;
    static constexpr double kCountEverySeconds = 60;
    double nextTapAt_ = 0;
    double nextCountAt_ = 0;
    engine::Ref<engine::GameObject> target_;
    bool targetRight_ = false;
    int questionListener_ = 0;
    std::minstd_rand choices_{20240611u};
};

}  // namespace shell
