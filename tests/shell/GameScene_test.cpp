// The game scene as the application builds it: its objects, the first question of a
// registered game, every category without games, and the scripted player.
#include <gtest/gtest.h>

#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/GameDecider.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/MusicManager.h"
#include "shell/autoplay/Autoplay.h"
#include "shell/menus/ScreenScaler.h"
#include "tests/shell/FakeTapGame.h"
#include "tests/shell/ShellFixture.h"

using namespace shell;

namespace {

class GameSceneTest : public shelltest::ShellFixture {
  protected:
    void TearDown() override {
        Autoplay::setEnabled(false);
        Autoplay::reset();
        ShellFixture::TearDown();
    }
};

TEST_F(GameSceneTest, TheSceneCarriesTheObjectsTheGamesLookFor) {
    GameRegistry::add<shelltest::FakeTapGame>();
    ASSERT_TRUE(tw.loadScene("GameScene"));
    MainAppManager::Instance()->setLevel(1);
    tw.step();

    engine::GameObject* manager = tw.find("GameManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->getComponent<GameDecider>(), nullptr);
    EXPECT_NE(manager->getComponent<AnswerVars>(), nullptr);
    EXPECT_NE(GameRegistry::find(*manager, "MultiplyGame"), nullptr);
    for (const char* name : {"gameboard", "CharacterAvatarUI", "MusicManager", "Main Camera"}) {
        EXPECT_NE(tw.find(name), nullptr) << name;
    }
    // Like every scene, it follows the window's size.
    ASSERT_NE(ScreenScaler::instance(), nullptr);
    EXPECT_EQ(ScreenScaler::instance()->camera.get(), tw.find("Main Camera"));
    auto* anim = tw.find("CharacterAvatarUI")->getComponent<engine::Animator>();
    for (const char* state : {"Idle", "Yes", "No"}) EXPECT_TRUE(anim->hasState(state)) << state;
    EXPECT_TRUE(tw.find("gameboard")->getComponent<engine::SpriteRenderer>()->enabled());

    // The first question was asked by the scheduler's start.
    EXPECT_EQ(QuestionManager::questionLine()->text(), "3 x 4 = ?");
    EXPECT_EQ(tw.world().findObjectsOfType<NewTouch>().size(), 4u);

    // The long-lived services stay single across a reload.
    ASSERT_TRUE(tw.loadScene("GameScene"));
    tw.step();
    EXPECT_EQ(tw.world().findObjectsOfType<MainAppManager>().size(), 1u);
    EXPECT_EQ(tw.world().findObjectsOfType<MusicManager>().size(), 1u);
    EXPECT_EQ(MainAppManager::Instance()->getLevel(), 1);
}

// The app's --category: the holder is made and set before the first scene is loaded.
TEST_F(GameSceneTest, ACategorySetBeforeTheSceneLoadsHolds) {
    GameRegistry::add<shelltest::FakeTapGame>();
    MainAppManager::getOrCreate().setLevel(1);
    ASSERT_TRUE(tw.loadScene("GameScene"));
    tw.step();
    EXPECT_EQ(MainAppManager::Instance()->getLevel(), 1);
    EXPECT_EQ(tw.world().findObjectsOfType<NewTouch>().size(), 4u) << "a category 1 question";
}

TEST_F(GameSceneTest, EveryCategoryRunsWithoutItsGames) {
    for (int category = -1; category <= 14; ++category) {
        SCOPED_TRACE(category);
        ASSERT_TRUE(tw.loadScene("GameScene"));
        MainAppManager::Instance()->setLevel(category);
        tw.stepSeconds(5);
        EXPECT_NE(tw.find("GameManager"), nullptr);
    }
    EXPECT_TRUE(tw.log().contains("GameDecider: no AlphabetOrder on GameManager"));
}

TEST_F(GameSceneTest, TheScriptedPlayerAnswersTapGames) {
    addFeedbackClips();
    GameRegistry::add<shelltest::FakeTapGame>();
    Autoplay::setEnabled(true);
    Autoplay::reset();
    ASSERT_TRUE(tw.loadScene("GameScene"));
    MainAppManager::Instance()->setLevel(1);
    const std::size_t objectsAtStart = tw.world().objectCount();
    tw.stepSeconds(120);
    // Each question takes a few taps and the 3 s wait: dozens in two minutes.
    EXPECT_GT(Autoplay::questions(), 15);
    EXPECT_GE(Autoplay::right(), Autoplay::questions() - 1);
    EXPECT_GT(Autoplay::wrong(), 0);
    EXPECT_EQ(static_cast<int>(tw.messages("QUESTIONOVER").size()), Autoplay::questions() - 1);
    EXPECT_LT(tw.world().objectCount(), objectsAtStart + 12) << "questions are cleared";
    EXPECT_EQ(Autoplay::summary(), "autoplay: " + std::to_string(Autoplay::questions()) +
                                       " questions, " + std::to_string(Autoplay::right()) +
                                       " right, " + std::to_string(Autoplay::wrong()) + " wrong");
}

}  // namespace
