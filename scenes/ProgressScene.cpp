// "ProgressScene": a short "well done" between rounds, with the way back to the menu and on to
// the level screen.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "scenes/ShellScenes.h"
#include "shell/menus/KeepPlace.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/ScreenBuilder.h"
#include "shell/menus/StartUpServices.h"
#include "shell/menus/TitleTween.h"
#include "shell/menus/TouchController.h"

namespace scenes::shellscenes {
namespace {

using shell::screen::addButton;
using shell::screen::pictureOr;

// Makes a button whose tap changes to the given scene. The TouchController is added to the button
// itself, so each button carries the component that handles its own tap, and the scene needs no
// shared controller object.
void sceneButton(engine::World& world, engine::GameObject& canvas, const char* name,
                 engine::Vec2 at, const char* picture, std::string_view scene) {
    engine::GameObject& button =
        addButton(world, canvas, name, at, {120, 124},
                  pictureOr(picture, 120, 124, {0.95f, 0.55f, 0.15f, 1}), {});
    // The lambda keeps its own std::string because `scene` is only a view, and the tap comes long
    // after this call has returned.
    shell::screen::onTap(
        button, button.addComponent<shell::TouchController>(),
        [target = std::string(scene)](shell::TouchController& t) { t.changeScene(target); });
}

// The order matters: the camera is needed by the scaled background, which returns the scaler, and
// the content hangs below that scaler. The title, mascot and stars are children of the content and
// use world units; the buttons go on the canvas and use frame pixels.
void build(engine::World& world) {
    engine::GameObject& camera = shell::screen::addCamera(world);
    shell::StartUpServices::ensure(world);
    engine::GameObject& scaler = shell::screen::addScaledBackground(world, camera);
    engine::GameObject& content = shell::screen::addContent(world, scaler);

    engine::GameObject& title = world.createObject("Title", &content);
    title.transform().setLocalPosition({0.0f, 2.95f, 0.0f});
    auto& titleText = title.addComponent<engine::TextLabel>("Well done!", 10.0f);
    titleText.setColor(shell::screen::kInk);
    titleText.setSortingOrder(5);
    title.addComponent<shell::TitleTween>();
    title.addComponent<shell::KeepPlace>();

    engine::GameObject& mascot = world.createObject("Mascot", &content);
    mascot.transform().setLocalPosition({0.0f, -0.6f, 0.0f});
    mascot
        .addComponent<engine::SpriteRenderer>(
            pictureOr("mascot/mascot-yes", 260, 300, {0.4f, 0.9f, 0.4f, 1}))
        .setSortingOrder(5);
    // Star1 to Star3 stand at x -1.4, 0 and 1.4. The middle one (i == 1) is raised to 1.6 against
    // 1.35 for its neighbours, which makes a shallow arch.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& star = world.createObject("Star" + std::to_string(i + 1), &content);
        star.transform().setLocalPosition(
            {-1.4f + 1.4f * static_cast<float>(i), i == 1 ? 1.6f : 1.35f, 0.0f});
        star.addComponent<engine::SpriteRenderer>(
                pictureOr("stars/star", 110, 110, {1, 0.8f, 0.2f, 1}))
            .setSortingOrder(6);
    }

    engine::GameObject& canvas = shell::screen::addCanvas(world, "Canvas");
    // The two buttons stand at x 300 and 724, each 212 from the middle of a frame 1024 wide, so
    // moving one means moving the other by as much the opposite way.
    sceneButton(world, canvas, "HomeButton", {300, 120}, "ui/button-home",
                shell::scenes::kMenuScreen);
    sceneButton(world, canvas, "PlayAgainButton", {724, 120}, "ui/button-play-again",
                shell::scenes::kLevelScreen);
}

}  // namespace

void registerProgressScene() {
    engine::World::registerScene(std::string(shell::scenes::kProgressScene), build);
}

}  // namespace scenes::shellscenes
