// Every number a child must read stands out from what is drawn behind it: measured on the drawn
// frame, the contrast between a number's strokes and its background is at least 4.5:1 (the
// revealed number of a sum, the other tiles, the level badge, the answer buttons, a bubble's
// number).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/numbers/bubbles/BubbleContent.h"
#include "games/numbers/bubbles/BubbleFamily.h"
#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/bubbles/NumberScore.h"
#include "games/numbers/equation/EquationFamily.h"
#include "games/numbers/equation/mathLevel.h"
#include "games/numbers/multiply/MultiplyFamily.h"
#include "shell/NewTouch.h"
#include "tests/games/numbers/NumberFixture.h"
#include "tests/games/numbers/equation/EquationView.h"
#include "tests/testkit/DrawnFrame.h"
#include "tests/testkit/GameSceneFixture.h"

namespace {

constexpr double kLeastContrast = 4.5;

class NumberContrastTest : public testkit::GameSceneFixture {
  protected:
    // The game scene as the application builds it, with no question asked.
    void SetUp() override {
        useBuiltAssets();
        shell::MainAppManager::getOrCreate().setLevel(testkit::kNoCategory);
        ASSERT_TRUE(tw.loadScene("GameScene"));
        tw.step();
        manager_ = tw.find("GameManager");
        ASSERT_NE(manager_, nullptr);
    }

    shell::QuestionGame& sceneGame(std::string_view name) {
        return *shell::GameRegistry::find(*manager_, name);
    }
    int answer() { return manager_->getComponent<shell::AnswerVars>()->correctAnswer; }

    void shoot() {
        frame_ = testkit::DrawnFrame::draw(tw.world(), tw.dataDir() + "frame.png", 1024, 768);
    }
    void expectEveryWordReadable() {
        for (const std::string& word : frame_.unreadableWords(kLeastContrast)) {
            ADD_FAILURE() << word << " is hard to read";
        }
    }

    // The contrast within the drawn box of the object's number.
    double contrastOf(engine::GameObject& object) {
        const engine::TextLabel* label = object.getComponentInChildren<engine::TextLabel>();
        EXPECT_NE(label, nullptr);
        if (!label) return 0;
        return frame_.contrast(testkit::boxOf(label->bounds()));
    }

    testkit::DrawnFrame frame_;
    engine::GameObject* manager_ = nullptr;
};

TEST_F(NumberContrastTest, TheNumbersOfASumAndTheRevealedOneReadClearly) {
    for (const char* name : {"MathAddGame", "MathAddMissingGame"}) {
        SCOPED_TRACE(name);
        sceneGame(name).SetupQuestion();
        tw.step();
        const numbertest::EquationView v = numbertest::readEquation(tw.world());
        ASSERT_TRUE(v.complete());
        const int right = answer();
        tw.tap(*v.buttons.at(static_cast<std::size_t>(right)));
        tw.stepSeconds(0.5);
        shoot();
        for (engine::GameObject* tile : {v.first, v.second, v.result, v.badge}) {
            EXPECT_GE(contrastOf(*tile), kLeastContrast) << tile->transform().position().x;
        }
        for (int i = 0; i < 4; ++i) {
            if (i == right) continue;  // it swings
            EXPECT_GE(contrastOf(*v.buttons.at(static_cast<std::size_t>(i))), kLeastContrast) << i;
        }
        tw.world().destroy(*v.root);
        tw.stepSeconds(4);
        if (engine::GameObject* next = tw.find("Game Objects")) tw.world().destroy(*next);
        tw.step();
    }
}

TEST_F(NumberContrastTest, TheRevealedProductReadsClearly) {
    sceneGame("MultiplyGame").SetupQuestion();
    tw.step();
    engine::GameObject* product = nullptr;
    engine::GameObject* rightButton = nullptr;
    for (shell::NewTouch* touch : tw.world().findObjectsOfType<shell::NewTouch>()) {
        if (touch->answerNumber == answer()) rightButton = &touch->gameObject();
        // The four answers are drawn at one size.
        EXPECT_EQ(numbertest::labelOf(touch->gameObject())->fontSize(), 6.0f)
            << touch->answerNumber;
    }
    engine::GameObject* row = tw.find("Obj group");
    ASSERT_TRUE(row && rightButton);
    for (std::size_t c = 0; c < row->transform().childCount(); ++c) {
        engine::GameObject& o = row->transform().child(c)->gameObject();
        if (numbertest::labelOf(o) && o.transform().position().x > 7.5f) product = &o;
    }
    ASSERT_NE(product, nullptr);
    tw.tap(*rightButton);
    tw.stepSeconds(0.5);
    shoot();
    EXPECT_GE(contrastOf(*product), kLeastContrast);
}

TEST_F(NumberContrastTest, ABubblesNumberReadsClearly) {
    auto& bubbles = static_cast<games::BubbleGame&>(sceneGame("EvenNumberGame"));
    bubbles.SetupQuestion();
    ASSERT_TRUE(stepUntil(
        [&] {
            // Grown, and clear of the effect bubbles that fly beside it.
            engine::GameObject* b = bubbles.bobble(0);
            if (!b || b->transform().localScale().x < 0.99f) return false;
            for (int i = 0; i < bubbles.numBobblesFx(); ++i) {
                engine::GameObject* fx = bubbles.bobbleFx(i);
                if (fx && engine::Vec3::distance(fx->transform().position(),
                                                 b->transform().position()) < 1.0f) {
                    return false;
                }
            }
            return true;
        },
        40));
    shoot();
    EXPECT_GE(contrastOf(*bubbles.bobble(0)), kLeastContrast);
    // The popped count and the lives.
    int counters = 0;
    engine::GameObject* group = bubbles.bobbleGroup();
    for (std::size_t i = 0; group && i < group->transform().childCount(); ++i) {
        engine::GameObject& child = group->transform().child(i)->gameObject();
        if (child.name() != std::string(games::kBubbleLabelTemplate) + "(Clone)") continue;
        ++counters;
        EXPECT_GE(contrastOf(child), kLeastContrast) << numbertest::labelOf(child)->text();
    }
    EXPECT_EQ(counters, 2);
}

// The menus that end a run of questions: the level-up menu ("Next Level", "Play Again"), the
// menu after the top level, and the bubble games' score screen with its Play Again button.
TEST_F(NumberContrastTest, TheMenusAfterAQuestionReadClearly) {
    for (int level : {1, 5}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(tw.loadScene("GameScene"));
        tw.step();
        manager_ = tw.find("GameManager");
        auto* holder = manager_->getComponent<games::mathLevel>();
        ASSERT_NE(holder, nullptr);
        holder->numlevel = level;
        holder->correctAnswer = 4;  // the next right answer brings the menu
        sceneGame("MathAddGame").SetupQuestion();
        tw.step();
        const numbertest::EquationView v = numbertest::readEquation(tw.world());
        ASSERT_TRUE(v.complete());
        tw.tap(*v.buttons.at(static_cast<std::size_t>(answer())));
        tw.stepSeconds(5.0);
        ASSERT_NE(tw.find("menu group"), nullptr);
        shoot();
        expectEveryWordReadable();
    }

    ASSERT_TRUE(tw.loadScene("GameScene"));
    tw.step();
    manager_ = tw.find("GameManager");
    manager_->getComponent<games::NumberScore>()->lives = 1;  // the first bad pop ends the game
    auto& bubbles = static_cast<games::BubbleGame&>(sceneGame("EvenNumberGame"));
    bubbles.SetupQuestion();
    engine::GameObject* bad = nullptr;
    ASSERT_TRUE(stepUntil(
        [&] {
            for (int i = 0; i < bubbles.numBobbles() && !bad; ++i) {
                engine::GameObject* b = bubbles.bobble(i);
                auto* touch = b ? b->getComponent<shell::NewTouch>() : nullptr;
                if (touch && touch->answerNumber != 0 && b->transform().localScale().x > 0.9f) {
                    bad = b;
                }
            }
            return bad != nullptr;
        },
        40));
    tw.tap(*bad);
    tw.stepSeconds(2.0);  // the score screen has come down
    ASSERT_NE(bubbles.playAgainButton(), nullptr);
    shoot();
    expectEveryWordReadable();
}

}  // namespace
