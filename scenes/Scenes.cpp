#include "scenes/Scenes.h"

#include "ads/AdObject.h"
#include "platform/core/World.h"
#include "scenes/DemoScene.h"
#include "scenes/GameFamilies.h"
#include "scenes/GameScene.h"
#include "scenes/ShellScenes.h"
#include "shell/menus/StartUpServices.h"

namespace scenes {

void registerAll() {
    // An empty scene: the engine alone, for smoke runs of the frame loop.
    engine::World::registerScene("Empty", [](engine::World&) {});
    // A picture, a label and a button: the drawing and the window at work.
    DemoScene::registerScene();
    registerGameFamilies();
    GameScene::registerScene();
    registerShellScenes();
    // The ad object stands beside the shell's long-lived services in every scene.
    shell::StartUpServices::setExtraServices(ads::AdObject::ensure);
}

}  // namespace scenes
