/*
 * Starts a routine at awake that waits out lifetime_ and then destroys the object carrying this
 * component.
 */
#include "shell/EffectTimer.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace shell {

void EffectTimer::awake() {
    startRoutine(removeLater(), "removeLater");
}

engine::Routine EffectTimer::removeLater() {
    co_await engine::WaitSeconds{lifetime_};
    engine::world().destroy(gameObject());
}

}  // namespace shell
