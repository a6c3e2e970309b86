// "StickerScene": the sticker book. Four new stickers wait in the tray along the bottom; the
// child drags them onto the board, which keeps them. The sticker book's positions are measured
// from the world's origin; the camera looks at the middle of the offered row, 1.5 units right of
// it, and a little below the origin, so that the tray at y -3.3 keeps a margin to the window's
// bottom edge.
#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "scenes/ShellScenes.h"
#include "shell/menus/KeepPlace.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/ScreenBuilder.h"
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
// The camera's height: the view reaches from -4.04 to 3.64, so the tray (down to -3.86) and its
// stickers (down to -3.82) lie wholly inside the window.
constexpr float kViewY = -0.2f;

// Grows the background in proportion so that it covers the window at every shape: the camera
// keeps its height, so a window wider than 4:3 sees more of the world at its sides.
class CoverTheWindow : public engine::Component {
  public:
    void awake() override { cover(); }
    void update() override { cover(); }

  private:
    void cover() {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        constexpr float kFrameAspect = static_cast<float>(engine::Screen::kReferenceWidth) /
                                       static_cast<float>(engine::Screen::kReferenceHeight);
        const float scale = h > 0 ? std::max(1.0f, w / h / kFrameAspect) : 1.0f;
        transform().setLocalScale({scale, scale, 1});
    }
};

void build(engine::World& world) {
    shell::screen::addCamera(world, {kRowCentreX, kViewY, -10.0f}, 3.84f);
    shell::StartUpServices::ensure(world);
    // No screen scaler here: the stickers are placed in the world by their book, so the camera
    // keeps its size and the whole world scales with the window's height, in proportion, from
    // 4:3 to 16:9. The background grows with the window's width, covering it.
    engine::GameObject& scene = world.createObject("StickerWorld");
    scene.transform().setPosition({kRowCentreX, 0.0f, 0.0f});
    engine::GameObject& background = world.createObject("background", &scene);
    background.transform().setLocalPosition({0, kViewY, 5});
    background.addComponent<CoverTheWindow>();
    background
        .addComponent<engine::SpriteRenderer>(
            pictureOr("ui/background", 1024, 768, {0.62f, 0.85f, 1.0f, 1.0f}))
        .setSortingOrder(-20);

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
