// One question at a time in the real game scene: a question asked while another is open (an
// advert closing over it) replaces it, whichever two games they are. Nothing of the old
// question is drawn or takes a tap a frame later, and its pending end never touches the new one.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "shell/CategoryTable.h"
#include "shell/EffectTimer.h"
#include "shell/GameDecider.h"
#include "shell/MainAppManager.h"
#include "shell/NewTouch.h"
#include "shell/QuestionGame.h"
#include "shell/RoutingTable.h"
#include "shell/autoplay/Autoplayer.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/SceneObjects.h"
#include "tests/testkit/GlobalStateGuard.h"
#include "tests/testkit/TestWorld.h"

namespace {

void collect(engine::GameObject& o, std::vector<engine::GameObject*>& out) {
    out.push_back(&o);
    for (std::size_t i = 0; i < o.transform().childCount(); ++i) {
        collect(o.transform().child(i)->gameObject(), out);
    }
}

std::vector<engine::GameObject*> allObjects(engine::World& w) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* root : w.roots()) collect(*root, out);
    return out;
}

bool takesATap(const engine::GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    const auto* box = o.getComponent<engine::BoxCollider2D>();
    const auto* circle = o.getComponent<engine::CircleCollider2D>();
    return (box && box->enabled()) || (circle && circle->enabled());
}

class OneQuestionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::TickClock::setSource([this] { return ticks_ += kTickStep; });
        // A category without games: the scene starts with no question.
        shell::MainAppManager::getOrCreate().setLevel(99);
        ASSERT_TRUE(tw.loadScene(shell::scenes::kGameScene));
        playerObject_ = &tw.create("test player");
        playerObject_->addComponent<shell::Autoplayer>().wrongChance = 0;
        playerObject_->setActive(false);
        tw.step();
        decider_ = tw.find(shell::objects::kGameManager)->getComponent<shell::GameDecider>();
        ASSERT_NE(decider_, nullptr);
        for (engine::GameObject* o : allObjects(tw.world())) baseline_.insert(o);
    }

    // Asks through the scheduler, as the ad scheduler does, with the tick count that makes the
    // category's draw choose `game`.
    void askFor(std::string_view game) {
        int category = -1;
        const shell::CategoryRow* chosen = nullptr;
        for (const shell::CategoryRow& row : shell::categoryTable()) {
            for (const shell::GameByDraw& g : row.games) {
                if (g.game == game) chosen = &row;
            }
        }
        ASSERT_NE(chosen, nullptr) << game;
        category = chosen->category;
        shell::MainAppManager::Instance()->setLevel(category);
        std::int64_t next = ticks_ + kTickStep;
        while (chosen->draws) {
            engine::Random::seed(static_cast<std::uint32_t>(static_cast<std::uint64_t>(next)));
            const int v = engine::Random::range(chosen->drawMin, chosen->drawMax + 1);
            if (shell::gameForDraw(*chosen, v) == game) break;
            ++next;
        }
        ticks_ = next - kTickStep;
        decider_->decideWhichGame();
        ASSERT_NE(decider_->openGame(), nullptr);
        ASSERT_EQ(decider_->openGame()->className(), game);
    }

    // What a question put in the scene: every object since the scene started that is not a
    // particle effect (those remove themselves) and not the test's player.
    std::vector<engine::Ref<engine::GameObject>> questionObjects() {
        std::vector<engine::Ref<engine::GameObject>> out;
        for (engine::GameObject* o : allObjects(tw.world())) {
            if (baseline_.count(o) || o->getComponent<shell::EffectTimer>()) continue;
            out.push_back(o->ref());
        }
        return out;
    }

    // Plays the open question rightly until its end is under way.
    bool answer(shell::QuestionGame& game) {
        playerObject_->setActive(true);
        const auto ending = [&game] {
            return game.isRoutineRunning("delayedDestroyObjects") ||
                   game.isRoutineRunning("startCounting");
        };
        double until = tw.time() + 40;
        while (!ending() && tw.time() < until) tw.step();
        playerObject_->setActive(false);
        return ending();
    }

    static constexpr std::int64_t kTickStep = 7'777'777;
    // Registered before the guard, which then keeps the application's families.
    bool registered_ = (testkit::TestWorld::registerApplication(), true);
    testkit::GlobalStateGuard guard_;
    testkit::TestWorld tw;
    std::int64_t ticks_ = 0;
    shell::GameDecider* decider_ = nullptr;
    engine::GameObject* playerObject_ = nullptr;
    std::set<engine::GameObject*> baseline_;
};

TEST_F(OneQuestionTest, AQuestionAskedOverAnOpenOneReplacesItAcrossTheFamilies) {
    struct Pair {
        const char* open;
        const char* next;
        bool answered;  // the open question was answered and its end is pending
    };
    const Pair pairs[] = {
        {"WhatTimeBasic", "WhatTimeReads", false},   {"WhatTimeBasic", "WhatTimeReads", true},
        {"TensesSentence", "TensesSentence", true},  {"TensesWord", "SynAntonyms", true},
        {"SynAntonyms", "SynAntonyms", true},        {"SpellingGame", "SpellingGame", true},
        {"NounGame", "PunctuationGame", true},       {"PunctuationGame", "VerbGame", false},
        {"LessNumberGame", "LessNumberGame", false}, {"EvenNumberGame", "MathAddGame", false},
        {"MathMinusGame", "MultiplyGame", true},     {"MultiplyGame", "AlphabetOrder", true},
        {"AlphabetOrder", "CoinCoutingGame", true},  {"NoteRecognitionGame", "DigitalValues", true},
        {"DigitalValues", "SetMinute", true},        {"SetHourHand", "SetHourHand", true},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.open) + " then " + p.next + (p.answered ? ", answered" : ""));
        askFor(p.open);
        shell::QuestionGame& open = *decider_->openGame();
        tw.stepSeconds(3.0);  // balloons risen, sentences laid out, bubbles out
        if (p.answered) {
            ASSERT_TRUE(answer(open));
        }
        const auto old = questionObjects();
        ASSERT_FALSE(old.empty());

        askFor(p.next);
        tw.step();
        for (const auto& o : old) {
            EXPECT_EQ(o.get(), nullptr) << "left of the old question: " << o->name();
        }
        const auto fresh = questionObjects();
        ASSERT_FALSE(fresh.empty());
        std::vector<std::string> names;
        for (const auto& o : fresh) names.push_back(o->name());

        // Long past the old question's pending end: the new one is whole and alone.
        tw.stepSeconds(8.0);
        EXPECT_EQ(decider_->openGame()->className(), p.next);
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            // Bubbles drift off by themselves; everything else stays until answered.
            if (!fresh[i]) {
                EXPECT_NE(std::string(p.next).find("Number"), std::string::npos)
                    << "removed from the new question: " << names[i];
            }
        }
        int taps = 0;
        for (const auto& o : questionObjects()) {
            if (!takesATap(*o)) continue;
            ++taps;
            if (const auto* touch = o->getComponent<shell::NewTouch>()) {
                const shell::Route* route = shell::routeFor(touch->currentGame);
                ASSERT_NE(route, nullptr) << touch->currentGame;
                EXPECT_EQ(route->game, p.next) << o->name();
            }
        }
        EXPECT_GT(taps, 0) << "the new question takes taps";
    }
}

}  // namespace
