// The scripted player started at the menu walks every screen as a child and a parent would, and
// answers questions in between, with every press landing where it was aimed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/CategoryTable.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/autoplay/Autoplay.h"
#include "shell/autoplay/MenuTour.h"
#include "shell/menus/SceneNames.h"
#include "tests/families/tally/TallyFamily.h"
#include "tests/testkit/GlobalStateGuard.h"
#include "tests/testkit/TestWorld.h"

namespace {

TEST(MenuTourTest, WalksEveryScreenAndAnswersQuestionsWithoutAMissedPress) {
    testkit::GlobalStateGuard guard;
    testkit::TestWorld tw;
    shell::Autoplay::reset();
    shell::Autoplay::setEnabled(true);
    shell::MenuTour::start(tw.world());
    ASSERT_TRUE(tw.loadScene(shell::scenes::kMenuScreen));

    std::set<std::string> visited;
    std::set<int> categories;
    for (int second = 0; second < 1600; ++second) {
        tw.stepSeconds(1.0);
        visited.insert(tw.world().sceneName());
        if (tw.world().sceneName() == shell::scenes::kGameScene) {
            categories.insert(shell::MainAppManager::Instance()->getLevel());
        }
    }

    using namespace shell::scenes;
    for (std::string_view scene : {kMenuScreen, kLevelScreen, kGameScene, kSettingScreen,
                                   kCreditScreen, kStatsScene, kStickerScene}) {
        EXPECT_TRUE(visited.count(std::string(scene))) << scene;
    }
    EXPECT_GE(categories.size(), 4u) << "a new category after each game";
    EXPECT_EQ(tw.log().count("Year Entered Wrong"), 1) << "the gate refuses the wrong year";
    EXPECT_TRUE(tw.log().contains("opening likeus")) << "and lets the right one through";
    EXPECT_GT(shell::Autoplay::questions(), 20);
    EXPECT_FALSE(tw.log().contains("autoplay: a press on"));
    EXPECT_FALSE(tw.log().contains("autoplay: stuck"));
}

// The tour takes the categories as the level screen offers them, a family's among them: the
// shell's 1 to 12, the family's, then play-all 13 and 0, and round again.
TEST(MenuTourTest, ToursEveryCategoryOfTheTableAFamilysToo) {
    testkit::TestWorld::registerApplication();
    testkit::GlobalStateGuard guard;
    testkit::TestWorld tw;
    shell::GameRegistry::addFamily(tally::tallyFamily());
    shell::Autoplay::reset();
    shell::Autoplay::setEnabled(true);
    shell::MenuTour::start(tw.world());
    tw.find("MenuTour")->getComponent<shell::MenuTour>()->gameSeconds = 5.0f;
    ASSERT_TRUE(tw.loadScene(shell::scenes::kMenuScreen));

    // Every row, the tally's among them after the shell's, then play-all, and round again.
    std::vector<int> expected;
    for (const shell::CategoryRow* row : shell::categoryRows()) expected.push_back(row->category);
    ASSERT_EQ(expected.back(), tally::kCategory);
    expected.insert(expected.end(), {13, 0, 1});
    std::vector<int> played;
    for (std::size_t second = 0; second < 60 * expected.size() && played.size() < expected.size();
         ++second) {
        tw.stepSeconds(1.0);
        if (tw.world().sceneName() != shell::scenes::kGameScene) continue;
        const int category = shell::MainAppManager::Instance()->getLevel();
        if (played.empty() || played.back() != category) played.push_back(category);
    }
    EXPECT_EQ(played, expected);
    EXPECT_FALSE(tw.log().contains("autoplay: a press on"));
    EXPECT_FALSE(tw.log().contains("autoplay: stuck"));
}

}  // namespace
