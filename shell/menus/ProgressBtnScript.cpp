/*
 * Handles the taps of the level screen: a category tap passes its number to the long-lived
 * category holder and opens the game scene, while the home tap announces the scene's end and opens
 * the menu.
 */
#include "shell/menus/ProgressBtnScript.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/message/MessageDispatcher.h"
#include "shell/AudioManager.h"
#include "shell/MainAppManager.h"
#include "shell/menus/SceneNames.h"

namespace shell {

void ProgressBtnScript::gameSelect(int buttonNumber) {
    engine::Log::write("Button " + std::to_string(buttonNumber) + " Pressed");
    AudioManager::playPopButton();
    MainAppManager* holder = MainAppManager::Instance();
    // Without the holder the choice cannot be kept, so no scene is loaded and the player stays on
    // the level screen.
    if (!holder) {
        engine::Log::write("ProgressBtnScript: no MainAppManager");
        return;
    }
    // Written before the load is asked for, so the game scene reads the new category.
    holder->setLevel(buttonNumber);
    engine::world().loadScene(scenes::kGameScene);
}

void ProgressBtnScript::homebtnScreen() {
    AudioManager::playPopButton();
    engine::MessageDispatcher::get().send("OnSceneOver", 1.0f, &gameObject());
    engine::world().loadScene(scenes::kMenuScreen);
}

}  // namespace shell
