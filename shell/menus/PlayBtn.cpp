/*
 * A tap plays the button sound, sends the scene-over message with this button's object, then asks
 * for the level screen.
 */
#include "shell/menus/PlayBtn.h"

#include "platform/core/World.h"
#include "platform/message/MessageDispatcher.h"
#include "shell/AudioManager.h"
#include "shell/menus/SceneNames.h"

namespace shell {

void PlayBtn::tapPlayBtn() {
    AudioManager::playPopButton();
    engine::MessageDispatcher::get().send("OnSceneOver", 1.0f, &gameObject());
    engine::world().loadScene(scenes::kLevelScreen);
}

}  // namespace shell
