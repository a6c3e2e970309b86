#pragma once
// The shared fixture of every game's tests: a small game scene built as the application builds
// it, with the families a test names and stand-ins for every other game class the category
// table names, over a guard that puts the process-wide state back afterwards (GlobalStateGuard.h).
//
//   class MathAddTest : public testkit::GameSceneFixture {
//     protected:
//       void SetUp() override {
//           useFamilies({&games::equationFamily()});
//           useBuiltAssets();            // the build's pictures and voice clips
//           buildScene(testkit::kNoCategory);
//       }
//   };
//   TEST_F(MathAddTest, ...) {
//       game("MathAddGame").SetupQuestion();
//       tw.tap(*buttonAt(correctAnswer()));
//       tw.stepSeconds(3);
//   }
//
// The scene: "Main Camera", the category holder, "gameboard", "CharacterAvatarUI" with the
// states "Idle", "Yes" and "No", the voice and effect channels and the question line
// (QuestionServices.h), and "GameManager" with GameDecider, AnswerVars and every registered game,
// shared component and family content. The tick source moves on by a fixed step with every read,
// so each reseed draws anew and every run draws the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "shell/AnswerVars.h"
#include "shell/GameDecider.h"
#include "shell/GameFamily.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/QuestionGame.h"
#include "tests/testkit/GlobalStateGuard.h"
#include "tests/testkit/QuestionServices.h"
#include "tests/testkit/TestWorld.h"

namespace testkit {

// A category that selects no game: the scheduler asks nothing; the test sets up by hand.
inline constexpr int kNoCategory = 99;

// A game of a family the test did not ask for: counts its set-ups and shows nothing.
class StandInGame : public shell::QuestionGame {
  public:
    explicit StandInGame(std::string name) : name_(std::move(name)) {}
    std::string_view className() const override { return name_; }
    void SetupQuestion() override { ++setUps; }
    int setUps = 0;

  private:
    std::string name_;
};

class GameSceneFixture : public ::testing::Test {
  protected:
    GameSceneFixture();
    ~GameSceneFixture() override;

    // The registry holds these families only, and a StandInGame for every other class the
    // category table names. Call before buildScene.
    void useFamilies(std::initializer_list<const shell::GameFamily*> families);
    // Pictures and clips of the build (otherwise: clips written by addClip, pictures drawn as
    // placeholders).
    void useBuiltAssets();
    // A silent WAV of that length, found by its resource path ("audio/questions/multiply").
    void addClip(std::string_view path, float seconds);

    // Builds the scene. The scheduler's first question is asked in the first step, with the
    // given category.
    void buildScene(int category);

    engine::GameObject& gameManager() { return *gameManager_; }
    engine::GameObject& gameboard() { return *gameboard_; }
    // The registered game of that class on "GameManager" (fails the test when missing).
    shell::QuestionGame& game(std::string_view className);
    template <class T>
    T& component() {
        T* c = gameManager_->getComponent<T>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    int correctAnswer();
    std::string mascotState();
    std::string questionLine();

    // Clip paths started on the voice / effect channel since the last clearSounds().
    std::vector<std::string> voiceClips() const;
    std::vector<std::string> fxClips() const;
    void clearSounds();
    // The paths of the prompt slots as queued; "" for an empty slot.
    static std::vector<std::string> promptSlots();

    // Steps frame by frame until `done` holds (true) or `seconds` have passed (false).
    bool stepUntil(const std::function<bool()>& done, double seconds);

    GlobalStateGuard guard_;
    TestWorld tw;

  private:
    std::string clipDir_;
    std::int64_t ticks_ = 0;
    engine::GameObject* gameManager_ = nullptr;
    engine::GameObject* gameboard_ = nullptr;
    bool builtAssets_ = false;
};

}  // namespace testkit
