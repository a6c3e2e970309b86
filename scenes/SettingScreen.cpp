// "SettingScreen": music on or off, the outward links (each behind the parent gate), the
// credits and the way back to the menu; the five-star rating panel waits hidden.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "scenes/ShellScenes.h"
#include "shell/gate/ParentGatePanel.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/ScreenBuilder.h"
#include "shell/menus/StartUpServices.h"
#include "shell/settings/RatePopup.h"
#include "shell/settings/SettingController.h"

namespace scenes::shellscenes {
namespace {

using shell::screen::addButton;
using shell::screen::addImage;
using shell::screen::addText;
using shell::screen::pictureOr;

// Adds one wide captioned button. `btnName` serves twice: with the prefix it names the object
// ("Button-music"), and without it it is the key handed to BtnTapped ("music"). Changing a name
// here therefore changes what the controller receives. The button is returned so that the caller
// can adjust it or add to it, as the music button does.
engine::GameObject& settingButton(engine::World& world, engine::GameObject& parent,
                                  shell::SettingController& controller, const char* btnName,
                                  engine::Vec2 at, const char* caption) {
    engine::GameObject& button =
        addButton(world, parent, std::string("Button-") + btnName, at, {340, 96},
                  pictureOr("ui/button-wide", 340, 96, {0.25f, 0.6f, 0.95f, 1}), {});
    // The key is copied into the lambda as a string, so the tap does not depend on the caller's
    // pointer staying valid.
    shell::screen::onTap(
        button, controller,
        [name = std::string(btnName)](shell::SettingController& c) { c.BtnTapped(name); });
    addText(world, button, "Caption", {0, 4}, caption, 36.0f, shell::screen::kWhite);
    return button;
}

// Builds the rating panel on a canvas of its own, apart from the settings buttons. The RatePopup
// component stands on a separate object outside the panel and reaches the panel and its stars
// through the references set here, so each new part it has to control must be handed over in the
// same way.
void buildRatePanel(engine::World& world) {
    engine::GameObject& canvas = shell::screen::addCanvas(world, "RateCanvas", 10, -55.0f);
    engine::GameObject& panel = world.createObject("RateUsPanel", &canvas);
    // This is the middle of the 1024 x 768 frame, so the positions of the panel's children below
    // are offsets from the centre.
    panel.transform().setLocalPosition({512, 384, 0});
    // Wider than any window, so the margins beside the frame are dimmed too.
    addImage(world, panel, "Backdrop", {0, 0}, {4000, 3000},
             engine::Sprite::solid("rate-backdrop", 4, 4, {0.05f, 0.08f, 0.2f, 0.5f}))
        .addComponent<engine::UiButton>();
    // Sorting orders stack the panel: the picture is 1, the title, stars and buttons are 2, and
    // the caption on the rate button is 3. A new part needs an order above whatever it stands on.
    addImage(world, panel, "RatePicture", {0, 0}, {600, 420},
             pictureOr("ui/panel", 600, 420, {1, 1, 1, 1}))
        .getComponent<engine::UiImage>()
        ->setSortingOrder(1);
    addText(world, panel, "RateTitle", {0, 135}, "Do you like this game?", 38.0f,
            shell::screen::kInk)
        .setSortingOrder(2);

    engine::GameObject& popupObject = world.createObject("RatePopup");
    auto& popup = popupObject.addComponent<shell::RatePopup>();
    popup.RateUsPanel = panel.ref();
    // Both star pictures must be set before the loop, which reads emptyStar for the buttons it
    // creates.
    popup.fillStar = pictureOr("stars/star", 110, 110, {1, 0.8f, 0.2f, 1});
    popup.emptyStar = pictureOr("stars/star-empty", 110, 110, {0.8f, 0.8f, 0.8f, 1});
    // The stars stand 110 apart, at x -220, -110, 0, 110 and 220, so at 96 wide they leave gaps of
    // 14. Object names count from 1 but the popup counts from 0: a tap on "Star5" calls
    // goRateStar(4), and that star is stored in stars[4].
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& star = addButton(world, panel, "Star" + std::to_string(i + 1),
                                             {-220.0f + 110.0f * static_cast<float>(i), 30},
                                             {96, 96}, popup.emptyStar, {});
        star.getComponent<engine::UiImage>()->setSortingOrder(2);
        shell::screen::onTap(star, popup, [i](shell::RatePopup& p) { p.goRateStar(i); });
        popup.stars[static_cast<std::size_t>(i)] = star.ref();
    }
    engine::GameObject& rate =
        addButton(world, panel, "RateButton", {0, -120}, {220, 96},
                  pictureOr("ui/button-green", 220, 96, {0.3f, 0.75f, 0.35f, 1}), {});
    rate.getComponent<engine::UiImage>()->setSortingOrder(2);
    shell::screen::onTap(rate, popup, [](shell::RatePopup& p) { p.RateBtn(); });
    addText(world, rate, "Caption", {0, 4}, "Rate", 40.0f, shell::screen::kWhite)
        .setSortingOrder(3);
    // The frame's top right corner is at (300, 210) from the centre. A button 80 x 83 at (262,
    // 172) reaches (302, 213.5), so it sits on that corner and just overlaps the edge.
    engine::GameObject& close =
        addButton(world, panel, "CloseButton", {262, 172}, {80, 83},
                  pictureOr("ui/button-close", 100, 104, {0.9f, 0.35f, 0.35f, 1}), {});
    close.getComponent<engine::UiImage>()->setSortingOrder(2);
    shell::screen::onTap(close, popup, [](shell::RatePopup& p) { p.hideRatePopup(); });
}

// The controller is created before the canvas is filled, because the back button and every
// settingButton call bind their taps to it.
void build(engine::World& world) {
    engine::GameObject& camera = shell::screen::addCamera(world);
    shell::StartUpServices::ensure(world);
    shell::screen::addScaledBackground(world, camera);

    engine::GameObject& controllerObject = world.createObject("SettingController");
    auto& controller = controllerObject.addComponent<shell::SettingController>();

    engine::GameObject& canvas = shell::screen::addCanvas(world, "Canvas");
    addImage(world, canvas, "Board", {512, 360}, {860, 540},
             pictureOr("ui/panel", 600, 420, {1, 1, 1, 1}));
    addText(world, canvas, "Title", {512, 700}, "Settings", 60.0f, shell::screen::kInk);

    // The back button has its own size, picture and no caption, so it does not go through
    // settingButton, but it reports to the same BtnTapped with the key "close".
    engine::GameObject& back =
        addButton(world, canvas, "Button-close", {66, 700}, {100, 103},
                  pictureOr("ui/button-back", 120, 124, {0.95f, 0.55f, 0.15f, 1}), {});
    shell::screen::onTap(back, controller,
                         [](shell::SettingController& c) { c.BtnTapped("close"); });
    // {-1, 1} stands for left and top, matching the button's place at (66, 700) in the frame.
    shell::screen::pinToWindow(back, {-1, 1});

    // Music: the button's caption and, at its right end, "On" or "Off".
    engine::GameObject& music =
        settingButton(world, canvas, controller, "music", {320, 540}, "Music");
    // This relies on settingButton naming its text "Caption". The shift of 40 to the left makes
    // room for the state text added at x 110 on the same button.
    music.transform().find("Caption")->setLocalPosition({-40, 4, 0});
    // The text starts empty, since nothing in this function knows whether the music is on.
    addText(world, music, "MusicText", {110, 4}, "", 36.0f, {1.0f, 0.93f, 0.45f, 1.0f});

    // Together with the music button these form two columns, at x 320 and 704, each 192 from the
    // middle. At 340 wide they leave 44 between them. Rows are 115 apart, and the credits button
    // stands alone in the middle below.
    settingButton(world, canvas, controller, "rateme", {320, 425}, "Rate us");
    settingButton(world, canvas, controller, "moregames", {320, 310}, "More games");
    settingButton(world, canvas, controller, "privacy", {704, 540}, "Privacy policy");
    settingButton(world, canvas, controller, "likeus", {704, 425}, "Like us");
    settingButton(world, canvas, controller, "contactus", {704, 310}, "Contact us");
    settingButton(world, canvas, controller, "credits", {512, 185}, "Credits");

    buildRatePanel(world);
    shell::ParentGatePanel::build(world);
}

}  // namespace

void registerSettingScreen() {
    engine::World::registerScene(std::string(shell::scenes::kSettingScreen), build);
}

}  // namespace scenes::shellscenes
