#include "scenes/GameScene.h"

#include <memory>
#include <string>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/AudioManager.h"
#include "shell/GameDecider.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/MusicManager.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"
#include "shell/autoplay/Autoplay.h"
#include "shell/autoplay/Autoplayer.h"
#include "shell/menus/HomeBtnPressed.h"
#include "shell/menus/SceneObjects.h"
#include "shell/menus/ScreenBuilder.h"
#include "shell/menus/ScreenFit.h"
#include "shell/menus/ScreenScaler.h"
#include "shell/menus/StartUpServices.h"

namespace scenes {
namespace {

// Sorting orders, back to front (the background is at -20).
constexpr int kBoardOrder = -10;
constexpr int kMascotOrder = 5;
// The mascot's middle from the window's bottom left corner, in world units, and its size.
constexpr engine::Vec2 kMascotAt{0.62f, 0.66f};
constexpr float kMascotScale = 0.42f;

using engine::pictureOr;

void buildGameManager(engine::World& world) {
    engine::GameObject& manager = world.createObject(std::string(shell::objects::kGameManager));
    manager.addComponent<shell::GameDecider>();
    manager.addComponent<shell::AnswerVars>();
    // Every registered game, the families' shared counters and their content.
    shell::GameRegistry::addAllTo(manager);
}

void buildBoardAndMascot(engine::World& world, engine::GameObject& scaler) {
    engine::GameObject& board = world.createObject(std::string(shell::objects::kGameboard));
    board.transform().setPosition({5.12f, 3.6f, 4});
    board
        .addComponent<engine::SpriteRenderer>(
            pictureOr("ui/gameboard", 920, 560, {0.2f, 0.45f, 0.3f, 1.0f}))
        .setSortingOrder(kBoardOrder);

    // The mascot stands on the hills in the window's bottom left corner: beside the frame on a
    // wide window, below the answers on a narrow one.
    engine::GameObject& place = world.createObject("MascotPlace", &scaler);
    auto& fit = place.addComponent<shell::ScreenFit>();
    fit.anchor = {0.0f, 0.0f};
    fit.offset = {kMascotAt.x, kMascotAt.y};
    fit.depth = 1.0f;  // as far from the camera as before, behind what takes taps
    engine::GameObject& mascot =
        world.createObject(std::string(shell::objects::kCharacterAvatar), &place);
    mascot.transform().setLocalScale({kMascotScale, kMascotScale, 1});
    mascot.addComponent<engine::SpriteRenderer>().setSortingOrder(kMascotOrder);
    auto& anim = mascot.addComponent<engine::Animator>();
    anim.addState(std::string(shell::objects::kIdle),
                  {pictureOr("mascot/mascot-idle", 260, 300, {1, 0.8f, 0.3f, 1})});
    anim.addState(std::string(shell::objects::kYes),
                  {pictureOr("mascot/mascot-yes", 260, 300, {0.4f, 0.9f, 0.4f, 1})});
    anim.addState(std::string(shell::objects::kNo),
                  {pictureOr("mascot/mascot-no", 260, 300, {0.9f, 0.4f, 0.4f, 1})});
}

void buildChannels(engine::World& world) {
    engine::GameObject& voice = world.createObject("QuestionAudio");
    voice.addComponent<engine::AudioSource>();
    voice.addComponent<shell::QuestionAnswerAudio>();

    engine::GameObject& fx = world.createObject("AudioFx");
    fx.addComponent<engine::AudioSource>();
    fx.addComponent<shell::AudioFx>();
}

void buildOverlay(engine::World& world) {
    engine::GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<engine::UiCanvas>();

    engine::GameObject& line = world.createObject("QuestionText", &canvas);
    line.transform().setLocalPosition({560, 722, 0});
    auto& text = line.addComponent<engine::UiText>("", 40.0f);
    text.setColor({0.1f, 0.15f, 0.4f, 1.0f});
    // A long question is drawn smaller rather than reach the home button or leave the window.
    line.addComponent<shell::QuestionManager>().maxWidth = 860.0f;

    // Back to the level screen.
    engine::GameObject& home = world.createObject("HomeButton", &canvas);
    home.transform().setLocalPosition({66, 702, 0});
    home.addComponent<engine::UiRect>(engine::Vec2{96, 99});
    home.addComponent<engine::UiImage>(
        pictureOr("ui/button-home", 120, 124, {0.95f, 0.55f, 0.15f, 1.0f}));
    home.addComponent<engine::UiButton>();
    shell::screen::onTap(home, home.addComponent<shell::HomeBtnPressed>(),
                         [](shell::HomeBtnPressed& h) { h.HomeBtnPress(); });
    // In the window's corner, as on the other screens.
    shell::screen::pinToWindow(home, {-1, 1});
}

void build(engine::World& world) {
    // The camera follows the window's size and the background covers it, as in every other
    // scene; the games place their objects in world units, so the camera shows the whole
    // reference frame in proportion.
    engine::GameObject& camera = shell::screen::addCamera(world);
    engine::GameObject& scaler = shell::screen::addScaledBackground(world, camera);
    if (auto* scaling = scaler.getComponent<shell::ScreenScaler>()) scaling->fitFrame = true;

    shell::StartUpServices::ensure(world);
    buildBoardAndMascot(world, scaler);
    buildChannels(world);
    buildOverlay(world);
    buildGameManager(world);

    if (shell::Autoplay::enabled()) {
        world.createObject("Autoplay").addComponent<shell::Autoplayer>();
    }
}

}  // namespace

void GameScene::registerScene() {
    shell::ParticleManager::registerTemplates();
    engine::World::registerScene(kName, build);
}

}  // namespace scenes
