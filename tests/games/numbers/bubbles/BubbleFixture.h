#pragma once
// The game scene of the bubble tests (testkit::GameSceneFixture) with the bubble family; the
// other categories' games are stand-ins that only count their set-ups, so that every question
// the scheduler asks lands somewhere. Prompt clips are short generated WAVs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "games/numbers/bubbles/BubbleContent.h"
#include "games/numbers/bubbles/BubbleFamily.h"
#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/bubbles/BubbleVariant.h"
#include "games/numbers/bubbles/NumberScore.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/render/TextLabel.h"
#include "shell/AnswerVars.h"
#include "shell/GameDecider.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/NewTouch.h"
#include "tests/testkit/GameSceneFixture.h"

namespace bubbletest {

using CountingGame = testkit::StandInGame;

class BubbleFixture : public testkit::GameSceneFixture {
  protected:
    static constexpr const char* kVoice = testkit::kVoiceObject;
    static constexpr float kPromptClip = 0.5f;

    void SetUp() override {
        for (std::string_view key :
             {"pop-bubbles-less-than", "pop-bubbles-greater-than", "pop-bubble-positive-number",
              "pop-bubble-negative-number", "pop-bubble-even-number", "pop-bubble-odd-number"}) {
            addClip("audio/questions/" + std::string(key), kPromptClip);
        }
        for (int n = 10; n < 40; ++n) addClip("audio/numbers/" + std::to_string(n), kPromptClip);
        useFamilies({&games::bubbleFamily()});
        listener_ = shell::GameDecider::OnQuestionFired().attach([this] { ++questionsAsked; });
    }

    void TearDown() override { shell::GameDecider::OnQuestionFired().detach(listener_); }

    // Builds the scene. The scheduler's own first question meets an unknown category and asks
    // nothing; from then on the category is the given one and the test sets up its games.
    void build(int category) {
        buildScene(testkit::kNoCategory);
        board = &gameboard();
        gameManager = &GameSceneFixture::gameManager();
        tw.step();
        shell::MainAppManager::Instance()->setLevel(category);
        questionsAsked = 0;
    }

    template <class Game>
    Game& game() {
        return *gameManager->getComponent<Game>();
    }
    games::BubbleGame& game(std::string_view className) {
        return static_cast<games::BubbleGame&>(GameSceneFixture::game(className));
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
            if (child.name() != std::string(games::kBubbleLabelTemplate) + "(Clone)") continue;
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

    engine::GameObject* gameManager = nullptr;
    engine::GameObject* board = nullptr;
    int questionsAsked = 0;

  private:
    int listener_ = 0;
};

}  // namespace bubbletest
