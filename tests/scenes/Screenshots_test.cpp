// Pictures of every scene and of one question of every game, at the reference size, at full HD
// and at square and portrait shapes, drawn by the renderer the window uses, into the build tree
// (screenshots/) to be looked at: nothing a child must read or press may be cut off, overlap or
// be stretched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/headless/Screenshot.h"
#include "platform/input/Screen.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/menus/SceneNames.h"
#include "shell/menus/SceneObjects.h"
#include "tests/testkit/GlobalStateGuard.h"
#include "tests/testkit/TestWorld.h"

namespace {

struct Size {
    int width;
    int height;
};
// Landscape, square and portrait windows.
constexpr Size kSizes[] = {{1024, 768}, {1920, 1080}, {1000, 1000}, {768, 1024}, {1080, 1920}};

std::string folder() {
    const std::string dir = std::string(LG_BINARY_DIR) + "/screenshots/";
    std::filesystem::create_directories(dir);
    return dir;
}

// Lays the world out for that screen for a moment, then draws it.
void shoot(testkit::TestWorld& tw, const std::string& name, double settleSeconds) {
    for (const Size& s : kSizes) {
        engine::Screen::setSize(s.width, s.height);
        tw.stepSeconds(settleSeconds);
        const std::string file = folder() + name + "-" + std::to_string(s.width) + "x" +
                                 std::to_string(s.height) + ".png";
        std::string error;
        EXPECT_TRUE(engine::Screenshot::write(tw.world(), file, error, s.width, s.height))
            << file << ": " << error;
    }
    engine::Screen::setSize(1024, 768);
}

TEST(ScreenshotsTest, EveryScene) {
    using namespace shell::scenes;
    for (std::string_view scene : {kMenuScreen, kLevelScreen, kSettingScreen, kCreditScreen,
                                   kStatsScene, kStickerScene, kProgressScene}) {
        testkit::GlobalStateGuard guard;
        testkit::TestWorld tw;
        ASSERT_TRUE(tw.loadScene(scene));
        shoot(tw, std::string(scene), 1.5);
    }
}

TEST(ScreenshotsTest, OneQuestionOfEveryGame) {
    std::vector<std::string> games;
    {
        testkit::TestWorld tw;
        ASSERT_TRUE(tw.loadScene(shell::scenes::kGameScene));
        games = shell::GameRegistry::classNames();
    }
    ASSERT_FALSE(games.empty());
    for (const std::string& name : games) {
        testkit::GlobalStateGuard guard;
        testkit::TestWorld tw;
        // A category without games: the scheduler asks nothing, the game below is set up alone.
        shell::MainAppManager::getOrCreate().setLevel(99);
        ASSERT_TRUE(tw.loadScene(shell::scenes::kGameScene));
        tw.step();
        engine::GameObject* manager = tw.find(shell::objects::kGameManager);
        ASSERT_NE(manager, nullptr);
        shell::QuestionGame* game = shell::GameRegistry::find(*manager, name);
        ASSERT_NE(game, nullptr) << name;
        game->SetupQuestion();
        // Balloons rise, sentences lay out, bubbles grow: the question as a child first reads it.
        shoot(tw, "game-" + name, 3.0);
    }
}

}  // namespace
