#pragma once
// Single instances of the long-lived services: the first copy to be created wins, lives to the
// end of the application and survives scene loads; a later copy removes its own object at
// creation, so its enable and start never run. Call from the service's awake():
//
//   void MusicManager::awake() {
//       if (!engine::claimSingleInstance(*this, instanceSlot())) return;
//       ...
//   }
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace engine {

template <class T>
bool claimSingleInstance(T& self, Ref<T>& slot) {
    T* existing = slot.get();
    if (existing && existing != &self) {
        World::current().destroy(self.gameObject());
        return false;
    }
    slot = refTo(&self);
    World::current().keepAcrossLoads(self.gameObject());
    return true;
}

}  // namespace engine
