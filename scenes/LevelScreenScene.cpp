// "LevelScreenScene": one picture button per category, 0 to 13, and the home button.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/TextLabel.h"
#include "scenes/ShellScenes.h"
#include "shell/menus/KeepPlace.h"
#include "shell/menus/ProgressBtnScript.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/ScreenBuilder.h"
#include "shell/menus/StartUpServices.h"
#include "shell/menus/TitleTween.h"

namespace scenes::shellscenes {
namespace {

using shell::screen::addButton;
using shell::screen::pictureOr;

constexpr int kCategories = 14;
// Rows of five, five and four buttons.
constexpr int kPerRow = 5;
constexpr float kButtonSize = 150.0f;
constexpr float kColumnStep = 180.0f;
constexpr float kRowStep = 172.0f;
constexpr float kFirstRowY = 530.0f;

void build(engine::World& world) {
    engine::GameObject& camera = shell::screen::addCamera(world);
    shell::StartUpServices::ensure(world);
    engine::GameObject& scaler = shell::screen::addScaledBackground(world, camera);
    engine::GameObject& content = shell::screen::addContent(world, scaler);

    engine::GameObject& title = world.createObject("Title", &content);
    title.transform().setLocalPosition({0.0f, 3.05f, 0.0f});
    auto& titleText = title.addComponent<engine::TextLabel>("Pick a game", 7.0f);
    titleText.setColor(shell::screen::kInk);
    titleText.setSortingOrder(5);
    title.addComponent<shell::TitleTween>();
    title.addComponent<shell::KeepPlace>();

    engine::GameObject& canvas = shell::screen::addCanvas(world, "Canvas");

    engine::GameObject& home =
        addButton(world, canvas, "HomeButton", {66, 700}, {100, 103},
                  pictureOr("ui/button-home", 120, 124, {0.95f, 0.55f, 0.15f, 1}), {});
    shell::screen::onTap(home, home.addComponent<shell::ProgressBtnScript>(),
                         [](shell::ProgressBtnScript& s) { s.homebtnScreen(); });
    shell::screen::pinToWindow(home, {-1, 1});

    for (int n = 0; n < kCategories; ++n) {
        const int row = n / kPerRow;
        const int column = n % kPerRow;
        const int inRow = row < 2 ? kPerRow : kCategories - 2 * kPerRow;
        const float x =
            512.0f +
            (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * kColumnStep;
        const float y = kFirstRowY - static_cast<float>(row) * kRowStep;
        const std::string number = std::to_string(n);
        engine::GameObject& button = addButton(
            world, canvas, "CategoryButton" + number, {x, y}, {kButtonSize, kButtonSize},
            pictureOr("categories/category-" + number, 180, 180, {0.4f, 0.6f, 0.95f, 1}), {});
        shell::screen::onTap(button, button.addComponent<shell::ProgressBtnScript>(),
                             [n](shell::ProgressBtnScript& s) { s.gameSelect(n); });
    }
}

}  // namespace

void registerLevelScreen() {
    engine::World::registerScene(std::string(shell::scenes::kLevelScreen), build);
}

}  // namespace scenes::shellscenes
