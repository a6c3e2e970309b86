#pragma once
// The game scene with the clock, money and place-value family, the build's pictures and clips,
// and what their tests read: the answers of the open question, their labels, and the state of
// the scene at the moment "QUESTIONOVER" goes out.
#include <algorithm>
#include <string>
#include <vector>

#include "games/clock_money/clocks/ClockFamily.h"
#include "games/clock_money/money/MoneyFamily.h"
#include "games/clock_money/placevalue/PlaceValueFamily.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/render/TextLabel.h"
#include "shell/GameDecider.h"
#include "shell/NewTouch.h"
#include "tests/testkit/GameSceneFixture.h"

namespace games::clock_money {

class ClockMoneyTest : public testkit::GameSceneFixture {
  protected:
    void SetUp() override {
        useFamilies({&clockFamily(), &moneyFamily(), &placeValueFamily()});
        useBuiltAssets();
        buildScene(testkit::kNoCategory);
        // The components start; the scheduler's first question, of no category, asks nothing.
        if (startAtSetUp) tw.step();
        questionsAsked_ = shell::GameDecider::OnQuestionFired().attach([this] { ++asked_; });
        engine::MessageDispatcher::get().addListener(
            "QUESTIONOVER", [this](const engine::Message&) { atQuestionOver(); });
    }
    void TearDown() override { shell::GameDecider::OnQuestionFired().detach(questionsAsked_); }

    // A new question of that game, built by hand as the scheduler would.
    void ask(std::string_view className) {
        game(className).SetupQuestion();
        ++asked_;
    }

    // The answer objects of the open question, by answer number.
    std::vector<engine::GameObject*> answers() {
        std::vector<engine::GameObject*> out;
        for (shell::NewTouch* t : tw.world().findObjectsOfType<shell::NewTouch>()) {
            if (!t->gameObject().isPendingDestroy()) out.push_back(&t->gameObject());
        }
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return x(*a) < x(*b); });
        return out;
    }
    static float x(const engine::GameObject& o) { return o.transform().position().x; }
    static int answerNumber(const engine::GameObject& o) {
        return o.getComponent<shell::NewTouch>()->answerNumber;
    }
    static std::string label(const engine::GameObject& o) {
        return o.getComponentInChildren<engine::TextLabel>()->text();
    }
    static bool tappable(const engine::GameObject& o) {
        return o.getComponent<engine::BoxCollider2D>()->enabled();
    }
    engine::GameObject* rightAnswer() {
        for (engine::GameObject* a : answers()) {
            if (answerNumber(*a) == correctAnswer()) return a;
        }
        return nullptr;
    }

    // What held when "QUESTIONOVER" was sent, for the end order.
    struct AtQuestionOver {
        bool boardActive = false;
        // The questions asked by then, counting the one that ended.
        int asked = 0;
        // The question's parent object still stood (not yet removed).
        bool parentStood = false;
    };
    // False: the test changes scene values before the first step.
    bool startAtSetUp = true;
    std::string parentName;
    std::vector<AtQuestionOver> overs;
    int asked() const { return asked_; }

  private:
    void atQuestionOver() {
        engine::GameObject* parent = parentName.empty() ? nullptr : tw.find(parentName);
        overs.push_back({gameboard().activeSelf(), asked_,
                         parent != nullptr && parent->transform().childCount() > 0 &&
                             !parent->isPendingDestroy()});
    }

    int questionsAsked_ = 0;
    int asked_ = 0;
};

}  // namespace games::clock_money
