// "LevelScreenScene": one picture button per category of the category table, play-all (0)
// first and play-all (13) last, and the home button.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/TextLabel.h"
#include "scenes/CategoryPictures.h"
#include "scenes/ShellScenes.h"
#include "shell/CategoryTable.h"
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

// Rows of five at full size, three of them: the fourteen buttons of the shell's categories stand
// in rows of five, five and four, and a fifteenth fills the last row. More than fifteen share
// the same room, smaller.
constexpr int kPerRow = 5;
constexpr int kRows = 3;
constexpr float kButtonSize = 150.0f;
constexpr engine::Vec2 kStep{180.0f, 172.0f};
// The middle of the rows.
constexpr engine::Vec2 kMiddle{512.0f, 358.0f};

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

    const std::vector<shell::CategoryChoice> choices = shell::categoryChoices();
    const int count = static_cast<int>(choices.size());
    const scenes::CategoryGrid grid(count, kPerRow, kRows);
    const float size = kButtonSize * grid.scale();
    const float topY =
        kMiddle.y + static_cast<float>(grid.rows() - 1) * 0.5f * kStep.y * grid.scale();
    for (int i = 0; i < count; ++i) {
        const shell::CategoryChoice choice = choices[static_cast<std::size_t>(i)];
        const engine::Vec2 at = grid.offset(i, kStep);
        engine::GameObject& button =
            addButton(world, canvas, "CategoryButton" + std::to_string(choice.category),
                      {kMiddle.x + at.x, topY + at.y}, {size, size},
                      scenes::categoryPicture(choice.category), {});
        scenes::labelPlainTile(world, button, choice, size);
        shell::screen::onTap(
            button, button.addComponent<shell::ProgressBtnScript>(),
            [n = choice.category](shell::ProgressBtnScript& s) { s.gameSelect(n); });
    }
}

}  // namespace

void registerLevelScreen() {
    engine::World::registerScene(std::string(shell::scenes::kLevelScreen), build);
}

}  // namespace scenes::shellscenes
