// Frame cost of a bubble question in full flow: both streams blowing, a dozen number bubbles and
// as many effect bubbles in flight, a good bubble popped every second (its splat included), and
// the draw list collected as the renderer does each frame. A variant adds more splats per frame.
//
// Pictures and the font are read from the build's assets folder ("assets" beside the bench
// folder, or LG_ASSETS_DIR); without them plain rectangles stand in.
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
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/UiText.h"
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

// The game scene's objects that a bubble question touches, in category 2.
class BubbleScene {
  public:
    BubbleScene() {
        useBuildAssets();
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

    ~BubbleScene() { shell::GameRegistry::clear(); }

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
        return engine::SceneRenderer::collect(world_).size();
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

}  // namespace
