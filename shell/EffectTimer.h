#pragma once
// Removes its object when its lifetime has passed on the game clock. Particle effects carry
// one, so an effect never outlives its time, whoever started it.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace shell {

class EffectTimer : public engine::Component {
  public:
    explicit EffectTimer(float lifetime) : lifetime_(lifetime) {}

    void awake() override;
    float lifetime() const { return lifetime_; }

  private:
    engine::Routine removeLater();

    float lifetime_;
};

}  // namespace shell
