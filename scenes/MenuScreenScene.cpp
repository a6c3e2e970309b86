// "MenuScreenScene": the first screen. The play button leads to the level screen; the info
// button slides in the settings group (settings, stats, stickers) along the bottom.
#include <string>
#include <string_view>

#include "ads/crosspromo/CrossPromoPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/web/AppInfo.h"
#include "scenes/ShellScenes.h"
#include "shell/menus/InfoScript.h"
#include "shell/menus/KeepPlace.h"
#include "shell/menus/PlayBtn.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/ScreenBuilder.h"
#include "shell/menus/SettingTouch.h"
#include "shell/menus/StartUpServices.h"
#include "shell/menus/TitleTween.h"
#include "shell/menus/TouchController.h"
#include "shell/network/NetWorkCheck.h"

namespace scenes::shellscenes {
namespace {

using shell::screen::addButton;
using shell::screen::pictureOr;

void build(engine::World& world) {
    // The order matters: the background needs the camera, and the content group needs the scaler
    // that the background returns.
    engine::GameObject& camera = shell::screen::addCamera(world);
    shell::StartUpServices::ensure(world);
    engine::GameObject& scaler = shell::screen::addScaledBackground(world, camera);
    engine::GameObject& content = shell::screen::addContent(world, scaler);

    engine::GameObject& title = world.createObject("Title", &content);
    // Children of the content group are placed in world units, while those of the canvas further
    // down use pixels.
    title.transform().setLocalPosition({0.0f, 2.35f, 0.0f});
    auto& titleText = title.addComponent<engine::TextLabel>(engine::AppInfo::productName(), 9.0f);
    titleText.setColor(shell::screen::kInk);
    titleText.setSortingOrder(5);
    title.addComponent<shell::TitleTween>();
    title.addComponent<shell::KeepPlace>();

    engine::GameObject& mascot = world.createObject("Mascot", &content);
    mascot.transform().setLocalPosition({-3.45f, -1.55f, 0.0f});
    // At 0.85 the 260 x 300 picture is drawn about 221 x 255 pixels large, at 100 pixels a unit.
    mascot.transform().setLocalScale({0.85f, 0.85f, 1.0f});
    mascot
        .addComponent<engine::SpriteRenderer>(
            pictureOr("mascot/mascot-idle", 260, 300, {1, 0.8f, 0.3f, 1}))
        .setSortingOrder(5);

    world.createObject("NetWorkCheck").addComponent<shell::NetWorkCheck>();

    engine::GameObject& canvas = shell::screen::addCanvas(world, "Canvas");

    engine::GameObject& play =
        addButton(world, canvas, "PlayButton", {512, 330}, {220, 224},
                  pictureOr("ui/button-play", 220, 224, {0.95f, 0.55f, 0.15f, 1}), {});
    // The component that handles the tap sits on the button itself, so both live and go together.
    // The other buttons here are wired the same way.
    shell::screen::onTap(play, play.addComponent<shell::PlayBtn>(),
                         [](shell::PlayBtn& b) { b.tapPlayBtn(); });

    engine::GameObject& info =
        addButton(world, canvas, "InfoButton", {955, 700}, {100, 103},
                  pictureOr("ui/button-info", 120, 124, {0.2f, 0.7f, 0.6f, 1}), {});
    shell::screen::onTap(info, info.addComponent<shell::InfoScript>(),
                         [](shell::InfoScript& s) { s.tapSettings("info"); });
    // Pinned to the top right corner, so the button follows the window's edges instead of the
    // canvas frame.
    shell::screen::pinToWindow(info, {1, 1});

    // Out of view below the screen until the info button brings it up: its world height goes
    // from -8 to 0, so its buttons stand along the bottom edge.
    engine::GameObject& group = world.createObject("settingGroup", &canvas);
    // The buttons inside keep their final positions: one at height 75 stands at -725 for now and
    // reaches 75 when the group arrives at 0. Changing this start value means checking it against
    // the distance the group is moved.
    group.transform().setLocalPosition({0, -800, 0});

    engine::GameObject& settings =
        addButton(world, group, "SettingsButton", {955, 75}, {100, 103},
                  pictureOr("ui/button-settings", 120, 124, {0.5f, 0.5f, 0.6f, 1}), {});
    shell::screen::onTap(settings, settings.addComponent<shell::SettingTouch>(),
                         [](shell::SettingTouch& s) { s.showSettingScreen(); });
    // Pinned to the right edge only. The height is left alone because it has to move with the
    // group.
    shell::screen::pinToWindow(settings, {1, 0});

    // Buttons that differ only in name, picture, place and target scene. At 835 and 715 they
    // continue the row leftwards from the settings button at 955, in steps of 120 pixels; another
    // entry should keep that step to avoid overlapping.
    const struct {
        const char* name;
        const char* picture;
        float x;
        std::string_view scene;
    } kSceneButtons[] = {
        {"StatsButton", "ui/level-badge", 835, shell::scenes::kStatsScene},
        {"StickerButton", "stickers/sticker-heart", 715, shell::scenes::kStickerScene},
    };
    for (const auto& entry : kSceneButtons) {
        engine::GameObject& button =
            addButton(world, group, entry.name, {entry.x, 75}, {100, 103},
                      pictureOr(entry.picture, 120, 124, {0.9f, 0.7f, 0.2f, 1}), {});
        shell::screen::onTap(button, button.addComponent<shell::TouchController>(),
                             [scene = std::string(entry.scene)](shell::TouchController& t) {
                                 t.changeScene(scene);
                             });
        // Same pin as the settings button, so the distances within the row stay equal on a wide or
        // narrow window.
        shell::screen::pinToWindow(button, {1, 0});
    }

    // The maker's other apps; its button shows once the panel is ready.
    ads::CrossPromoPanel::build(world, canvas, {70, 700});
}

}  // namespace

void registerMenuScreen() {
    // Registration only ties the name to the builder, so it has to run before anything asks the
    // world for this scene.
    engine::World::registerScene(std::string(shell::scenes::kMenuScreen), build);
}

}  // namespace scenes::shellscenes
