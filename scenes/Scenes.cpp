#include "scenes/Scenes.h"

#include "platform/core/World.h"

namespace scenes {

void registerAll() {
    // An empty scene: the engine alone, for smoke runs of the frame loop.
    engine::World::registerScene("Empty", [](engine::World&) {});
}

}  // namespace scenes
