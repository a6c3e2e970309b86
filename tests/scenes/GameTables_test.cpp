// Every game the category table can draw is, in the real game scene, registered, answered through
// the routing table (or by drags it offers), prompted by a key of the prompt table, and voiced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/core/GameObject.h"
#include "shell/CategoryTable.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/NewTouch.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/RoutingTable.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/SceneObjects.h"
#include "tests/testkit/GlobalStateGuard.h"
#include "tests/testkit/QuestionServices.h"
#include "tests/testkit/TestWorld.h"

namespace {

TEST(GameTablesTest, EveryDrawnGameIsRegisteredRoutedPromptedAndVoiced) {
    // Registered before the guards, which then keep the application's families.
    testkit::TestWorld::registerApplication();
    const std::vector<std::string_view> drawn = shell::categoryGames();
    ASSERT_FALSE(drawn.empty());
    for (std::string_view name : drawn) {
        SCOPED_TRACE(std::string(name));
        testkit::GlobalStateGuard guard;
        testkit::TestWorld tw;
        // A category without games: the game below is set up alone.
        shell::MainAppManager::getOrCreate().setLevel(99);
        ASSERT_TRUE(tw.loadScene(shell::scenes::kGameScene));
        tw.step();
        EXPECT_TRUE(shell::GameRegistry::has(name)) << "registered";
        engine::GameObject* manager = tw.find(shell::objects::kGameManager);
        ASSERT_NE(manager, nullptr);
        shell::QuestionGame* game = shell::GameRegistry::find(*manager, name);
        ASSERT_NE(game, nullptr) << "on GameManager";

        engine::HeadlessMixer::get().clearHistory();
        game->SetupQuestion();
        EXPECT_FALSE(tw.log().contains("no prompt for key")) << "its prompt key is in the table";
        EXPECT_NE(shell::QuestionAnswerAudio::slots()[0], nullptr) << "its prompt has a clip";
        tw.stepSeconds(5.0);  // the first bubble is out, balloons have risen
        EXPECT_FALSE(engine::HeadlessMixer::get().clipsPlayedOn(testkit::kVoiceObject).empty())
            << "the prompt is heard";

        int touches = 0;
        for (const shell::NewTouch* touch : tw.world().findObjectsOfType<shell::NewTouch>()) {
            ++touches;
            const shell::Route* route = shell::routeFor(touch->currentGame);
            ASSERT_NE(route, nullptr) << "tap key " << touch->currentGame << " is in no row";
            EXPECT_EQ(route->game, name) << "tap key " << touch->currentGame;
        }
        if (touches == 0) {
            EXPECT_FALSE(game->childMoves().empty()) << "answered by drags";
        }
    }
}

}  // namespace
