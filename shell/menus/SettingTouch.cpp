/*
 * A tap plays the button sound and asks for the settings scene.
 */
#include "shell/menus/SettingTouch.h"

#include "platform/core/World.h"
#include "shell/AudioManager.h"
#include "shell/menus/SceneNames.h"

namespace shell {

void SettingTouch::showSettingScreen() {
    AudioManager::playPopButton();
    engine::world().loadScene(scenes::kSettingScreen);
}

}  // namespace shell
