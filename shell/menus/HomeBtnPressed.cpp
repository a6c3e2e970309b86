/*
 * Starts the pulse when the scene opens and, on a tap, plays the sound, sends the scene-over
 * message and asks for the level screen.
 */
#include "shell/menus/HomeBtnPressed.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/tween/Tween.h"
#include "shell/AudioManager.h"
#include "shell/menus/SceneNames.h"

namespace shell {

void HomeBtnPressed::start() {
    // The tween starts from the scale the object has now, so 0.85 must be set first to become the
    // upper end of the ping-pong.
    transform().setLocalScale({0.85f, 0.85f, 1.0f});
    engine::Tween::scaleTo(gameObject(), {{"x", 0.75f},
                                          {"y", 0.75f},
                                          {"easetype", "linear"},
                                          {"looptype", "pingpong"},
                                          {"time", 0.6f}});
}

void HomeBtnPressed::HomeBtnPress() {
    AudioManager::playPopButton();
    engine::MessageDispatcher::get().send("OnSceneOver", 1.0f, &gameObject());
    engine::world().loadScene(scenes::kLevelScreen);
}

}  // namespace shell
