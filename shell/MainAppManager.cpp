/*
 * Keeps one holder of the chosen category in a static slot that awake claims; getOrCreate makes a
 * holder only while that slot is empty.
 */
#include "shell/MainAppManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/World.h"

namespace shell {

engine::Ref<MainAppManager>& MainAppManager::instanceSlot() {
    static engine::Ref<MainAppManager> slot;
    return slot;
}

MainAppManager* MainAppManager::Instance() {
    return instanceSlot().get();
}

MainAppManager& MainAppManager::getOrCreate() {
    if (MainAppManager* kept = Instance()) return *kept;
    return engine::world().createObject("MainAppManager").addComponent<MainAppManager>();
}

void MainAppManager::awake() {
    engine::claimSingleInstance(*this, instanceSlot());
    // Resets this holder's own field, so a second holder waking up leaves the kept category alone.
    levelNumber = 0;
}

}  // namespace shell
