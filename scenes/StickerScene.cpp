// "StickerScene": the sticker book. Four new stickers wait in the tray along the bottom; the
// child drags them onto the board, which keeps them. The sticker book's positions are measured
// from the world's origin; the camera looks at the middle of the offered row, 1.5 units right of
// it, and a little below the origin, so that the tray at y -3.3 keeps a margin to the frame's
// bottom edge.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Scenery.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "scenes/ShellScenes.h"
#include "shell/menus/KeepPlace.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/ScreenBuilder.h"
#include "shell/menus/ScreenFit.h"
#include "shell/menus/ScreenScaler.h"
#include "shell/menus/StartUpServices.h"
#include "shell/menus/TitleTween.h"
#include "shell/menus/TouchController.h"
#include "shell/stickers/StickerController.h"
#include "shell/stickers/StickerTemplates.h"

namespace scenes::shellscenes {
namespace {

using shell::screen::addButton;
using shell::screen::pictureOr;

// The offered stickers stand at x -1.5, 0.5, 2.5 and 4.5.
constexpr float kRowCentreX = 1.5f;
// The camera's height: the frame reaches from -4.04 to 3.64, so the tray (down to -3.86) and its
// stickers (down to -3.82) lie wholly inside it.
constexpr float kViewY = -0.2f;

void build(engine::World& world) {
    engine::GameObject& camera =
        shell::screen::addCamera(world, {kRowCentreX, kViewY, -10.0f}, 3.84f);
    shell::StartUpServices::ensure(world);
    // The stickers are placed in the world by their book, so the scaler keeps the camera where
    // it is and shows the whole 10.24 x 7.68 frame around it, in proportion, at every shape of
    // window; a wide window shows more at the sides, a tall one only scenery above and below.
    engine::GameObject& scaler = world.createObject("ScreenScaler");
    scaler.transform().setPosition({kRowCentreX, kViewY, 0.0f});
    auto& scaling = scaler.addComponent<shell::ScreenScaler>();
    scaling.camera = camera.ref();
    scaling.fitFrame = true;
    scaler.addComponent<engine::Scenery>();
    // The background covers the window in proportion, centred on the frame.
    engine::GameObject& background = world.createObject("background", &scaler);
    auto& cover = background.addComponent<shell::ScreenFit>();
    cover.mode = shell::ScreenFit::Mode::Cover;
    cover.depth = 5.0f;
    background
        .addComponent<engine::SpriteRenderer>(
            pictureOr("ui/background", 1024, 768, {0.62f, 0.85f, 1.0f, 1.0f}))
        .setSortingOrder(-20);

    engine::GameObject& scene = world.createObject("StickerWorld");
    scene.transform().setPosition({kRowCentreX, 0.0f, 0.0f});
    engine::GameObject& board = world.createObject("StickerBoard", &scene);
    board.transform().setLocalPosition({0.0f, 0.15f, 2.0f});
    board.transform().setLocalScale({1.45f, 1.2f, 1.0f});
    board.addComponent<engine::SpriteRenderer>(pictureOr("ui/panel", 600, 420, {1, 1, 1, 1}))
        .setSortingOrder(-5);

    engine::GameObject& tray = world.createObject("StickerTray", &scene);
    tray.transform().setLocalPosition({0.0f, -3.3f, 2.0f});
    tray.addComponent<engine::SpriteRenderer>(
            engine::Sprite::solid("sticker-tray", 740, 112, {1.0f, 1.0f, 1.0f, 0.55f}))
        .setSortingOrder(-5);

    engine::GameObject& title = world.createObject("Title", &scene);
    title.transform().setLocalPosition({0.0f, 3.1f, 0.0f});
    auto& titleText = title.addComponent<engine::TextLabel>("My stickers", 6.0f);
    titleText.setColor(shell::screen::kInk);
    titleText.setSortingOrder(5);
    title.addComponent<shell::TitleTween>();
    title.addComponent<shell::KeepPlace>();

    engine::GameObject& controllerObject = world.createObject("StickerController");
    auto& controller = controllerObject.addComponent<shell::StickerController>();
    controller.stickerObjects = engine::SpriteList::load(shell::StickerTemplates::pictureNames());
    controller.stickerPrefab = shell::StickerTemplates::kStickerPrefab;
    controller.stickerBook = engine::refTo(&board);

    engine::GameObject& canvas = shell::screen::addCanvas(world, "Canvas");
    engine::GameObject& home =
        addButton(world, canvas, "HomeButton", {66, 700}, {100, 103},
                  pictureOr("ui/button-home", 120, 124, {0.95f, 0.55f, 0.15f, 1}), {});
    shell::screen::onTap(
        home, home.addComponent<shell::TouchController>(),
        [](shell::TouchController& t) { t.changeScene(std::string(shell::scenes::kMenuScreen)); });
    shell::screen::pinToWindow(home, {-1, 1});
}

}  // namespace

void registerStickerScene() {
    engine::World::registerScene(std::string(shell::scenes::kStickerScene), build);
}

}  // namespace scenes::shellscenes
