/*
 * Plays the button sound, then asks the world to load the named scene.
 */
#include "shell/menus/TouchController.h"

#include "platform/core/World.h"
#include "shell/AudioManager.h"

namespace shell {

void TouchController::changeScene(const std::string& name) {
    AudioManager::playPopButton();
    engine::world().loadScene(name);
}

}  // namespace shell
