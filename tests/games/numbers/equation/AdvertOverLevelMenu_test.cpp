// An advert closing in the real game scene asks a fresh question (the ad scheduler's resume,
// 0.3 s after the close). Closing during the wait before a level menu, or over the menu, must
// not cost the child the level won: the menu comes back in place of the fresh question.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdmobController.h"
#include "games/numbers/equation/EquationGame.h"
#include "games/numbers/equation/mathLevel.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextLabel.h"
#include "shell/AnswerVars.h"
#include "shell/MainAppManager.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/SceneObjects.h"
#include "tests/games/numbers/equation/EquationView.h"
#include "tests/testkit/GlobalStateGuard.h"
#include "tests/testkit/TestWorld.h"

namespace {

using numbertest::EquationView;
using numbertest::readEquation;

class AdvertOverLevelMenuTest : public ::testing::TestWithParam<double> {
  protected:
    void SetUp() override {
        shell::MainAppManager::getOrCreate().setLevel(4);
        ASSERT_TRUE(tw.loadScene(shell::scenes::kGameScene));
        tw.step();
        manager_ = tw.find(shell::objects::kGameManager);
        ASSERT_NE(manager_, nullptr);
    }
    games::mathLevel& holder() { return *manager_->getComponent<games::mathLevel>(); }

    void answerRight() {
        const EquationView v = readEquation(tw.world());
        ASSERT_TRUE(v.complete());
        const int right = manager_->getComponent<shell::AnswerVars>()->correctAnswer;
        tw.tap(*v.buttons.at(static_cast<std::size_t>(right)));
    }
    engine::GameObject* menuButton(const std::string& text) {
        engine::GameObject* group = tw.find("menu group");
        if (!group) return nullptr;
        for (std::size_t i = 0; i < group->transform().childCount(); ++i) {
            engine::GameObject& o = group->transform().child(i)->gameObject();
            auto* label = o.getComponentInChildren<engine::TextLabel>();
            if (o.getComponent<games::mathLevel>() && label && label->text() == text) return &o;
        }
        return nullptr;
    }

    // Registered before the guard, which then keeps the application's families.
    bool registered_ = (testkit::TestWorld::registerApplication(), true);
    testkit::GlobalStateGuard guard_;
    testkit::TestWorld tw;
    engine::GameObject* manager_ = nullptr;
};

TEST_P(AdvertOverLevelMenuTest, TheLevelUpSurvivesAnAdvertClosing) {
    for (int i = 0; i < 4; ++i) {
        answerRight();
        tw.stepSeconds(3.1);
    }
    answerRight();
    ASSERT_EQ(holder().correctAnswer, 0);
    tw.stepSeconds(GetParam());

    ads::AdmobController::AdsClosed().raise();
    tw.stepSeconds(0.4);
    EXPECT_TRUE(tw.log().contains("Reset Game"));
    EXPECT_EQ(tw.find("Game Objects"), nullptr) << "the menu, not a question";
    engine::GameObject* next = menuButton("Next Level");
    ASSERT_NE(next, nullptr);

    tw.tap(*next);
    tw.stepSeconds(games::EquationGame::kMenuClosingSeconds + 0.1);
    EXPECT_EQ(holder().numlevel, 2);
    const EquationView v = readEquation(tw.world());
    ASSERT_TRUE(v.complete());
    EXPECT_EQ(v.badge->getComponentInChildren<engine::TextLabel>()->text(), "2");
}

// Seconds after the fifth right answer: during the 3 s wait, and with the menu open.
INSTANTIATE_TEST_SUITE_P(Moments, AdvertOverLevelMenuTest, ::testing::Values(1.0, 5.0),
                         [](const auto& param) {
                             return param.param < 3 ? std::string("DuringTheWait")
                                                    : std::string("OverTheMenu");
                         });

}  // namespace
