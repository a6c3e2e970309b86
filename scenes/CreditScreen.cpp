// "CreditScreen": who made the game. Back leads to the settings screen; the maker's name and
// the "Our apps" button lead, behind the parent gate, to the maker's page of apps.
#include <string>

#include "platform/core/Config.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/UiText.h"
#include "platform/web/AppInfo.h"
#include "scenes/ShellScenes.h"
#include "shell/gate/ParentGatePanel.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/ScreenBuilder.h"
#include "shell/menus/StartUpServices.h"
#include "shell/settings/CreditClose.h"
#include "shell/settings/CreditController.h"

namespace scenes::shellscenes {
namespace {

using shell::screen::addButton;
using shell::screen::addImage;
using shell::screen::addText;
using shell::screen::pictureOr;

void build(engine::World& world) {
    // The camera comes first because the background is built from it.
    engine::GameObject& camera = shell::screen::addCamera(world);
    shell::StartUpServices::ensure(world);
    shell::screen::addScaledBackground(world, camera);

    engine::GameObject& controllerObject = world.createObject("CreditController");
    // One controller serves both buttons, which differ only in the number they send: 1 for back, 2
    // for the apps.
    auto& controller = controllerObject.addComponent<shell::CreditController>();

    engine::GameObject& canvas = shell::screen::addCanvas(world, "Canvas");
    // Centred at 512, 370, the board spans heights 120 to 620: the title at 700 stands above it,
    // while the lines and the apps button from 540 down to 210 lie on it.
    addImage(world, canvas, "Board", {512, 370}, {760, 500},
             pictureOr("ui/panel", 600, 420, {1, 1, 1, 1}));
    addText(world, canvas, "Title", {512, 700}, "Credits", 60.0f, shell::screen::kInk);

    // The empty last argument leaves the button without an action of its own; onTap below connects
    // it to the controller.
    engine::GameObject& back =
        addButton(world, canvas, "BackButton", {66, 700}, {100, 103},
                  pictureOr("ui/button-back", 120, 124, {0.95f, 0.55f, 0.15f, 1}), {});
    shell::screen::onTap(back, controller, [](shell::CreditController& c) { c.creditEvent(1); });
    // Keeps the button at the window's top left corner when the window's shape differs from the
    // canvas.
    shell::screen::pinToWindow(back, {-1, 1});

    addText(world, canvas, "ProductName", {512, 540}, engine::AppInfo::productName(), 48.0f,
            shell::screen::kInk);
    addText(world, canvas, "MadeBy", {512, 470}, "made by", 32.0f, shell::screen::kInk);

    // The maker's name is a tap target of its own.
    engine::UiText& maker = addText(world, canvas, "MakerName", {512, 415},
                                    engine::Config::get("links.developerName", "Example Studio"),
                                    44.0f, {0.15f, 0.45f, 0.85f, 1.0f});
    auto& makerArea = maker.gameObject().addComponent<engine::BoxCollider2D>();
    // Measured from the finished label, so the area follows whatever name the configuration holds,
    // 20 pixels wider and 10 higher than the text. Changing the text or font size later would
    // leave this area as it was.
    makerArea.size = {maker.width() + 20.0f, maker.height() + 10.0f};
    // The name does not go through the controller as the two buttons do: its own component carries
    // the tag for the tap.
    maker.gameObject().addComponent<shell::CreditClose>().tapped = "tovarin";

    addText(world, canvas, "Thanks", {512, 330}, "Thank you for playing and learning!", 32.0f,
            shell::screen::kInk);

    engine::GameObject& apps =
        addButton(world, canvas, "OurAppsButton", {512, 210}, {340, 96},
                  pictureOr("ui/button-wide", 340, 96, {0.25f, 0.6f, 0.95f, 1}), {});
    shell::screen::onTap(apps, controller, [](shell::CreditController& c) { c.creditEvent(2); });
    // A child of the button, so the position counts from the button's middle, not from the canvas
    // corner.
    addText(world, apps, "Caption", {0, 4}, "Our apps", 36.0f, shell::screen::kWhite);

    // The gate is built along with the screen, so it is in place before either link can be tapped.
    shell::ParentGatePanel::build(world);
}

}  // namespace

void registerCreditScreen() {
    // Only stores the function under the scene's name; nothing is created until the world builds
    // that scene.
    engine::World::registerScene(std::string(shell::scenes::kCreditScreen), build);
}

}  // namespace scenes::shellscenes
