#pragma once
// The game scene of the bubble tests: camera, category holder, game board, mascot, voice and
// effect channels, question line, and "GameManager" with the scheduler, AnswerVars, the six
// bubble games with NumberScore and the application's bubble content. The other categories'
// games are stand-ins that only count their set-ups, so that every question the scheduler asks
// lands somewhere. Prompt clips are short generated WAVs; the tick clock moves on with every
// read, so each reseed gives new draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "games/numbers/BubbleGames.h"
#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/bubbles/BubbleVariant.h"
#include "games/numbers/bubbles/NumberScore.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiText.h"
#include "scenes/BubbleContent.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/GameDecider.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/NewTouch.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionGame.h"
#include "shell/QuestionManager.h"
#include "tests/testkit/QuestionServices.h"
#include "tests/testkit/TestWorld.h"

namespace bubbletest {

// A game of another category: counts its set-ups and shows nothing.
class CountingGame : public shell::QuestionGame {
  public:
    explicit CountingGame(std::string name) : name_(std::move(name)) {}
    std::string_view className() const override { return name_; }
    void SetupQuestion() override { ++setUps; }
    int setUps = 0;

  private:
    std::string name_;
};

// Silence of the given length: 8-bit mono PCM at 1000 frames per second.
inline void writeClip(const std::filesystem::path& file, float seconds) {
    std::filesystem::create_directories(file.parent_path());
    const auto frames = static_cast<std::uint32_t>(seconds * 1000.0f + 0.5f);
    std::ofstream f(file, std::ios::binary);
    auto put = [&f](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    f.write("RIFF", 4);
    put(36 + frames, 4);
    f.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);     // PCM
    put(1, 2);     // mono
    put(1000, 4);  // frames per second
    put(1000, 4);  // bytes per second
    put(1, 2);     // block size
    put(8, 2);     // bits
    f.write("data", 4);
    put(frames, 4);
    f << std::string(frames, static_cast<char>(0x80));
}

class BubbleFixture : public ::testing::Test {
  protected:
    static constexpr const char* kVoice = testkit::kVoiceObject;
    static constexpr float kPromptClip = 0.5f;

    void SetUp() override {
        const std::string clips = tw.dataDir() + "clips/";
        for (std::string_view key :
             {"pop-bubbles-less-than", "pop-bubbles-greater-than", "pop-bubble-positive-number",
              "pop-bubble-negative-number", "pop-bubble-even-number", "pop-bubble-odd-number"}) {
            writeClip(clips + "audio/questions/" + std::string(key) + ".wav", kPromptClip);
        }
        for (int n = 10; n < 40; ++n) {
            writeClip(clips + "audio/numbers/" + std::to_string(n) + ".wav", kPromptClip);
        }
        engine::AudioClips::setRoot(clips);
        engine::HeadlessMixer::get().clearHistory();
        engine::TickClock::setSource([this] { return ++ticks_ * 7'777'777; });
        shell::QuestionAnswerAudio::reset();
        shell::GameRegistry::clear();
        games::registerBubbleGames();
        for (std::string_view name : shell::GameDecider::gameClasses()) {
            if (shell::GameRegistry::has(name)) continue;
            shell::GameRegistry::add(std::string(name),
                                     [name](engine::GameObject& o) -> shell::QuestionGame& {
                                         return o.addComponent<CountingGame>(std::string(name));
                                     });
        }
        shell::ParticleManager::registerTemplates();
        listener_ = shell::GameDecider::OnQuestionFired().attach([this] { ++questionsAsked; });
    }

    void TearDown() override {
        shell::GameDecider::OnQuestionFired().detach(listener_);
        engine::TickClock::setSource({});
        shell::GameRegistry::clear();
        shell::QuestionAnswerAudio::reset();
    }

    // Builds the scene. The scheduler's own first question meets an unknown category and asks
    // nothing; from then on the category is the given one and the test sets up its games.
    void build(int category) {
        engine::World& w = tw.world();
        {
            engine::World::BuildBatch batch(w);
            auto& camera = w.createObject("Main Camera");
            camera.transform().setPosition({5.12f, 3.84f, -10.0f});
            camera.addComponent<engine::Camera>();
            shell::MainAppManager::getOrCreate();
            board = &w.createObject("gameboard");
            board->addComponent<engine::SpriteRenderer>();
            auto& mascot = w.createObject("CharacterAvatarUI");
            mascot.addComponent<engine::SpriteRenderer>();
            mascot.addComponent<engine::Animator>().addState("Idle", {nullptr});
            testkit::addQuestionServices(w);
            gameManager = &w.createObject("GameManager");
            gameManager->addComponent<shell::GameDecider>();
            gameManager->addComponent<shell::AnswerVars>();
            shell::GameRegistry::addAllTo(*gameManager);
            scenes::setUpBubbleContent(*gameManager);
        }
        shell::MainAppManager::Instance()->setLevel(99);
        tw.step();
        shell::MainAppManager::Instance()->setLevel(category);
        questionsAsked = 0;
    }

    template <class Game>
    Game& game() {
        return *gameManager->getComponent<Game>();
    }
    games::BubbleGame& game(std::string_view className) {
        return *static_cast<games::BubbleGame*>(shell::GameRegistry::find(*gameManager, className));
    }
    games::NumberScore& score() { return *gameManager->getComponent<games::NumberScore>(); }
    int answer() { return gameManager->getComponent<shell::AnswerVars>()->correctAnswer; }

    // The bubble game whose question is on screen, or nullptr.
    games::BubbleGame* openGame() {
        for (auto* g : gameManager->getComponents<games::BubbleGame>()) {
            engine::GameObject* group = g->bobbleGroup();
            if (group && !group->isPendingDestroy() && g->timerBool()) return g;
        }
        return nullptr;
    }

    // Steps frame by frame until the condition holds (true) or the time is up (false).
    bool stepUntil(const std::function<bool()>& done, double seconds) {
        const double until = tw.time() + seconds;
        while (!done()) {
            if (tw.time() >= until) return false;
            tw.step();
        }
        return true;
    }

    static std::string text(engine::GameObject* o) {
        auto* label = o ? o->getComponentInChildren<engine::TextLabel>() : nullptr;
        return label ? label->text() : std::string("<none>");
    }
    // The "Popped : " (0) and "Lives : " (1) labels of the game's current question.
    static std::string counterText(games::BubbleGame& g, int which) {
        engine::GameObject* group = g.bobbleGroup();
        int seen = 0;
        for (std::size_t i = 0; group && i < group->transform().childCount(); ++i) {
            engine::GameObject& child = group->transform().child(i)->gameObject();
            if (child.name() != std::string(scenes::kBubbleLabelTemplate) + "(Clone)") continue;
            if (seen++ == which) return text(&child);
        }
        return "<none>";
    }
    static shell::NewTouch& touchOf(engine::GameObject& bubble) {
        return *bubble.getComponent<shell::NewTouch>();
    }
    static bool takesTaps(engine::GameObject& bubble) {
        return bubble.getComponent<engine::CircleCollider2D>()->enabled();
    }

    // A grown, tappable number bubble of the game's current question that is good (answer 0)
    // or bad, and that a press at its centre would reach; steps until there is one.
    engine::GameObject* waitForBubble(games::BubbleGame& g, bool bad, double seconds = 40) {
        engine::GameObject* found = nullptr;
        stepUntil(
            [&] {
                for (int i = 0; i < g.numBobbles(); ++i) {
                    engine::GameObject* b = g.bobble(i);
                    if (!b || !takesTaps(*b) || b->transform().localScale().x < 0.6f) continue;
                    if ((touchOf(*b).answerNumber == 1) != bad) continue;
                    const engine::Vec3 c = b->transform().position();
                    if (engine::PointerInput::get().hitTest(c.xy()) != b) continue;
                    found = b;
                    return true;
                }
                return false;
            },
            seconds);
        return found;
    }

    testkit::TestWorld tw;
    engine::GameObject* gameManager = nullptr;
    engine::GameObject* board = nullptr;
    int questionsAsked = 0;

  private:
    int listener_ = 0;
    std::int64_t ticks_ = 0;
};

}  // namespace bubbletest
