// A game family that the application does not know, registered through the one registration
// point with its own table rows, is drawn by the scheduler, prompted, answered through NewTouch
// and replaced like every other game, with no other file of the game or the shell touched.
#include <gtest/gtest.h>

#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
#include "shell/GameDecider.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/SceneObjects.h"
#include "tests/families/tally/TallyFamily.h"
#include "tests/testkit/GlobalStateGuard.h"
#include "tests/testkit/QuestionServices.h"
#include "tests/testkit/TestWorld.h"

namespace {

int tallyGroups(engine::World& w) {
    int n = 0;
    for (engine::GameObject* root : w.roots()) n += root->name() == "tally group";
    return n;
}

TEST(NewFamilyTest, ARegisteredFamilyIsDrawnAskedAnsweredAndReplaced) {
    testkit::TestWorld::registerApplication();
    testkit::GlobalStateGuard guard;
    testkit::TestWorld tw;
    shell::GameRegistry::addFamily(tally::tallyFamily());
    shell::MainAppManager::getOrCreate().setLevel(tally::kCategory);
    ASSERT_TRUE(tw.loadScene(shell::scenes::kGameScene));
    engine::HeadlessMixer::get().clearHistory();
    tw.step();  // the scheduler's start asks the first question

    auto* decider = tw.find(shell::objects::kGameManager)->getComponent<shell::GameDecider>();
    ASSERT_NE(decider->openGame(), nullptr);
    auto* game = dynamic_cast<tally::TallyGame*>(decider->openGame());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(tallyGroups(tw.world()), 1);
    tw.stepSeconds(0.5);
    EXPECT_EQ(engine::HeadlessMixer::get().clipsPlayedOn(testkit::kVoiceObject).front(),
              "audio/questions/what-is-the-missing-number");

    const auto mascot = [&tw] {
        return tw.find(shell::objects::kCharacterAvatar)
            ->getComponent<engine::Animator>()
            ->currentState();
    };
    engine::GameObject* wrong = game->button((game->right() + 1) % 3);
    const float y = wrong->transform().position().y;
    tw.tap(*wrong);
    EXPECT_EQ(mascot(), "No");
    tw.stepSeconds(1.1);
    EXPECT_NEAR(wrong->transform().position().y, y - 6.0f, 1e-3) << "its row drops a wrong one";

    tw.tap(*game->button(game->right()));
    EXPECT_EQ(mascot(), "Yes");
    tw.stepSeconds(1.5);
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
    EXPECT_EQ(tallyGroups(tw.world()), 1) << "the next question, alone";

    // Asked again while open (as after an advert): replaced, not doubled.
    decider->decideWhichGame();
    tw.step();
    EXPECT_EQ(tallyGroups(tw.world()), 1);
}

TEST(NewFamilyTest, RowsThatTakeTheShellsOrAnotherFamilysPlaceAreLoggedAndUnused) {
    testkit::GlobalStateGuard guard;
    testkit::TestWorld tw;
    static constexpr std::array<shell::GameByDraw, 1> kGames{{{0, 0, "Intruder"}}};
    static constexpr std::array<shell::CategoryRow, 2> kCategories{
        {{3, "money again", false, 0, 0, kGames},
         {tally::kCategory, "tallies", false, 0, 0, kGames}}};
    static constexpr std::array<shell::Route, 1> kRoutes{
        {{"multiply", "Intruder", shell::RouteArgument::None, shell::RouteArgument::None,
          shell::ColliderKind::Circle, false, false}}};
    static constexpr std::array<shell::PromptRow, 1> kPrompts{{{"spelling", {"audio/x"}}}};
    static const shell::GameFamily intruder{
        .name = "intruder",
        .categories = kCategories,
        .routes = kRoutes,
        .prompts = kPrompts,
    };
    shell::GameRegistry::addFamily(tally::tallyFamily());
    shell::GameRegistry::addFamily(intruder);
    for (const char* line :
         {"Family intruder: category 3 belongs to the shell",
          "Family intruder: category 21 is taken", "Family intruder: tap key multiply is taken",
          "Family intruder: prompt key spelling is taken"}) {
        EXPECT_TRUE(tw.log().contains(line)) << line;
    }
    EXPECT_EQ(shell::gameForDraw(*shell::categoryRow(3), 1), "CoinRecognitionGame");
    EXPECT_EQ(shell::gameForDraw(*shell::categoryRow(tally::kCategory), 0), "TallyGame");
    EXPECT_EQ(shell::routeFor("multiply")->game, "MultiplyGame");
    EXPECT_EQ((*shell::promptPaths("spelling", "cat", ""))[0], "audio/questions/spell-the-word");
}

}  // namespace
