#pragma once
// A small game scene for the number games: camera, category holder, game board, mascot, voice
// and effect channels, question line and "GameManager" with AnswerVars, GameDecider and every
// registered multiplication and equation game, their scene values set as the application sets
// them. Pictures and clips come from the build's generated assets; the tick clock moves on with
// every read, so each set-up draws anew and every run draws the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "games/numbers/EquationGames.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiText.h"
#include "scenes/EquationContent.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/GameDecider.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"
#include "tests/testkit/QuestionServices.h"
#include "tests/testkit/TestWorld.h"

namespace numbertest {

// A category that selects no game: the scheduler asks nothing, the test sets up by hand.
inline constexpr int kNoCategory = 99;

class GameSceneFixture : public ::testing::Test {
  protected:
    static constexpr const char* kVoiceObject = testkit::kVoiceObject;
    static constexpr const char* kFxObject = testkit::kFxObject;

    void SetUp() override {
        engine::Resources::setAssetsFolder(LG_BINARY_DIR "/assets");
        engine::AudioClips::setRoot(LG_BINARY_DIR "/assets");
        engine::HeadlessMixer::get().clearHistory();
        engine::TickClock::setSource([this] { return ++ticks_ * 7'777'777; });
        shell::QuestionAnswerAudio::reset();
        shell::GameRegistry::clear();
        shell::ParticleManager::registerTemplates();
        games::registerEquationGames();
    }

    void TearDown() override {
        engine::TickClock::setSource({});
        shell::GameRegistry::clear();
        shell::QuestionAnswerAudio::reset();
        engine::AudioClips::setRoot("");
        engine::Resources::setAssetsFolder("");
    }

    // Builds the scene; its first frame (the scheduler's start) runs at the next step.
    void buildScene(int category) {
        engine::World& w = tw.world();
        {
            engine::World::BuildBatch batch(w);
            auto& camera = w.createObject("Main Camera");
            camera.transform().setPosition({5.12f, 3.84f, -10.0f});
            camera.addComponent<engine::Camera>();
            w.createObject("MainAppManager").addComponent<shell::MainAppManager>();
            w.createObject("gameboard").addComponent<engine::SpriteRenderer>();

            auto& mascot = w.createObject("CharacterAvatarUI");
            mascot.addComponent<engine::SpriteRenderer>();
            auto& anim = mascot.addComponent<engine::Animator>();
            for (const char* state : {"Idle", "Yes", "No"}) {
                anim.addState(state, {engine::Sprite::solid(state, 4, 4, engine::Color::white())});
            }

            testkit::addQuestionServices(w);

            gameManager_ = &w.createObject("GameManager");
            gameManager_->addComponent<shell::AnswerVars>();
            gameManager_->addComponent<shell::GameDecider>();
            shell::GameRegistry::addAllTo(*gameManager_);
            scenes::setUpEquationContent(*gameManager_);
        }
        shell::MainAppManager::Instance()->setLevel(category);
    }

    engine::GameObject& gameManager() { return *gameManager_; }
    template <class T>
    T& component() {
        T* c = gameManager_->getComponent<T>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    int correctAnswer() { return component<shell::AnswerVars>().correctAnswer; }

    std::string mascotState() {
        return tw.find("CharacterAvatarUI")->getComponent<engine::Animator>()->currentState();
    }
    std::string questionLine() { return shell::QuestionManager::questionLine()->text(); }
    std::vector<std::string> voiceClips() const {
        return engine::HeadlessMixer::get().clipsPlayedOn(kVoiceObject);
    }
    std::vector<std::string> fxClips() const {
        return engine::HeadlessMixer::get().clipsPlayedOn(kFxObject);
    }
    void clearSounds() { engine::HeadlessMixer::get().clearHistory(); }
    // The paths of the prompt slots as queued; "" for an empty slot.
    static std::vector<std::string> promptSlots() {
        std::vector<std::string> out;
        for (const auto& clip : shell::QuestionAnswerAudio::slots()) {
            out.push_back(clip ? clip->path() : "");
        }
        return out;
    }

    testkit::TestWorld tw;
    std::int64_t ticks_ = 0;
    engine::GameObject* gameManager_ = nullptr;
};

inline engine::TextLabel* labelOf(engine::GameObject& o) {
    return o.getComponentInChildren<engine::TextLabel>();
}
inline int numberOn(engine::GameObject& o) {
    return std::stoi(labelOf(o)->text());
}
inline bool near(engine::Vec3 a, engine::Vec3 b, float eps = 1e-4f) {
    return engine::Vec3::distance(a, b) < eps;
}

}  // namespace numbertest
