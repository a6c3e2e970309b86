// Frame cost of a bubble question in full flow: both streams blowing, a dozen number bubbles and
// as many effect bubbles in flight, a good bubble popped every second (its splat included), and
// the draw list collected as the renderer does each frame. A variant adds more splats per frame;
// another draws every frame for real with the window's renderer (SDL's software renderer) at a
// window size.
//
// Pictures and the font are read from the build's assets folder ("assets" beside the bench
// folder, or LG_ASSETS_DIR); without them plain rectangles stand in.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "games/numbers/bubbles/BubbleFamily.h"
#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/bubbles/EvenNumberGame.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Config.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/input/Screen.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/UiText.h"
#include "platform/render/sdl/SdlDrawTarget.h"
#include "scenes/Scenes.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/GameDecider.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/NewTouch.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void useBuildAssets() {
    if (!engine::Config::get("assets.dir", "").empty()) return;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return;
    const auto assets = exe.parent_path().parent_path() / "assets";
    if (std::filesystem::exists(assets / "pictures", ec)) {
        engine::Resources::setAssetsFolder(assets.string());
    }
}

// The game scene's objects that a bubble question touches, in category 2; or, for the drawn
// frames, the whole game scene as the game builds it (background, board, mascot, buttons).
class BubbleScene {
  public:
    enum class Build { BubbleObjects, WholeScene };

    explicit BubbleScene(Build build = Build::BubbleObjects) {
        useBuildAssets();
        if (build == Build::WholeScene) {
            engine::Random::seed(2024);
            scenes::registerAll();
            shell::MainAppManager::getOrCreate().setLevel(2);
            world_.loadSceneNow("GameScene");
            manager_ = world_.find("GameManager");
            for (int i = 0; i < 50 * 60; ++i) frame(0);
            return;
        }
        engine::Random::seed(2024);
        shell::GameRegistry::clear();
        shell::GameRegistry::addFamily(games::bubbleFamily());
        shell::ParticleManager::registerTemplates();
        {
            engine::World::BuildBatch batch(world_);
            auto& camera = world_.createObject("Main Camera");
            camera.transform().setPosition({5.12f, 3.84f, -10.0f});
            camera.addComponent<engine::Camera>();
            shell::MainAppManager::getOrCreate();
            world_.createObject("gameboard").addComponent<engine::SpriteRenderer>();
            auto& mascot = world_.createObject("CharacterAvatarUI");
            mascot.addComponent<engine::SpriteRenderer>();
            mascot.addComponent<engine::Animator>().addState("Idle", {nullptr});
            auto& voice = world_.createObject("QuestionAudio");
            voice.addComponent<engine::AudioSource>();
            voice.addComponent<shell::QuestionAnswerAudio>();
            auto& fx = world_.createObject("AudioFx");
            fx.addComponent<engine::AudioSource>();
            fx.addComponent<shell::AudioFx>();
            auto& canvas = world_.createObject("Canvas");
            canvas.addComponent<engine::UiCanvas>();
            auto& line = world_.createObject("QuestionText", &canvas);
            line.transform().setLocalPosition({560, 722, 0});
            line.addComponent<engine::UiText>("", 40.0f);
            line.addComponent<shell::QuestionManager>();
            manager_ = &world_.createObject("GameManager");
            manager_->addComponent<shell::GameDecider>();
            manager_->addComponent<shell::AnswerVars>();
            shell::GameRegistry::addAllTo(*manager_);
        }
        shell::MainAppManager::Instance()->setLevel(2);
        // Into the middle of a question: the streams have filled the screen.
        for (int i = 0; i < 50 * 60; ++i) frame(0);
    }

    ~BubbleScene() {
        target_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        engine::Screen::setSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
        shell::GameRegistry::clear();
    }

    // One frame: a good bubble popped every second through the pointer, `extraSplats` more
    // splats started, the world stepped and the draw list collected.
    std::size_t frame(int extraSplats) {
        engine::PointerInput& pointer = engine::PointerInput::get();
        if (pointer.isDown()) {
            pointer.release(pointer.screenPosition());
        } else if (++frames_ % 60 == 0) {
            if (engine::GameObject* good = goodBubble()) {
                const engine::Vec3 s =
                    engine::Camera::mainView().worldToScreenPoint(good->transform().position());
                pointer.press({s.x, s.y});
            }
        }
        auto* game = manager_->getComponent<games::EvenNumberGame>();
        for (int i = 0; i < extraSplats; ++i) {
            const engine::Vec3 at{1.0f + static_cast<float>(i % 8),
                                  2.0f + static_cast<float>(i % 4), 0};
            game->startRoutine(shell::ParticleManager::popParticle(at, {0.8f, 0.9f, 1.0f, 1.0f}));
        }
        world_.step(kFrame);
        if (target_) {
            engine::SceneRenderer::render(world_, *target_);
            SDL_RenderPresent(renderer_);
            return 0;
        }
        return engine::SceneRenderer::collect(world_).size();
    }

    // From now on each frame is drawn into a window-sized picture by the software renderer.
    void drawInto(int width, int height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        target_ = std::make_unique<engine::SdlDrawTarget>(renderer_, SDL_PIXELFORMAT_XRGB8888);
        engine::Screen::setSize(width, height);
    }

    std::size_t objects() const { return world_.objectCount(); }

  private:
    engine::GameObject* goodBubble() {
        auto* answers = manager_->getComponent<shell::AnswerVars>();
        for (shell::NewTouch* touch : world_.findObjectsOfType<shell::NewTouch>()) {
            auto* collider = touch->gameObject().getComponent<engine::CircleCollider2D>();
            if (!collider || !collider->enabled()) continue;
            if (touch->answerNumber != answers->correctAnswer) continue;
            // Only a bubble that a press at its centre reaches (none drawn over it).
            engine::GameObject& bubble = touch->gameObject();
            if (engine::PointerInput::get().hitTest(bubble.transform().position().xy()) ==
                &bubble) {
                return &bubble;
            }
        }
        return nullptr;
    }

    engine::World world_;
    engine::GameObject* manager_ = nullptr;
    long frames_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlDrawTarget> target_;
};

void BM_BubbleStreamFrame(benchmark::State& state) {
    BubbleScene scene;
    const int splats = static_cast<int>(state.range(0));
    std::size_t commands = 0;
    for (auto _ : state) commands = scene.frame(splats);
    state.counters["objects"] = static_cast<double>(scene.objects());
    state.counters["drawn"] = static_cast<double>(commands);
}
BENCHMARK(BM_BubbleStreamFrame)->Arg(0)->Arg(2)->Arg(8)->Unit(benchmark::kMicrosecond);

// The busiest frame, stepped and drawn for real: both streams, a pop every second and eight
// more splats on screen at all times (eight started every 0.2 s, a splat's lifetime). The whole
// frame budget, at 1024 x 768 and at 1920 x 1080.
void BM_BubbleStreamFrameDrawn(benchmark::State& state) {
    BubbleScene scene(BubbleScene::Build::WholeScene);
    scene.drawInto(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    long frames = 0;
    auto next = [&] { return scene.frame(frames++ % 12 == 0 ? 8 : 0); };
    for (int i = 0; i < 60; ++i) next();
    for (auto _ : state) next();
    state.counters["objects"] = static_cast<double>(scene.objects());
}
BENCHMARK(BM_BubbleStreamFrameDrawn)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);

}  // namespace
