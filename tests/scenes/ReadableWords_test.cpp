// Every word and number a child or a parent reads stands at 4.5:1 or more against what is drawn
// behind it, measured on the drawn frame: every screen and the panels that open on it, and the
// question of every game as a child first reads it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/standin/PlaceholderAdView.h"
#include "platform/core/World.h"
#include "platform/input/Screen.h"
#include "platform/message/MessageDispatcher.h"
#include "shell/CategoryTable.h"
#include "shell/GameRegistry.h"
#include "shell/menus/SceneNames.h"
#include "tests/testkit/DrawnFrame.h"
#include "tests/testkit/GlobalStateGuard.h"
#include "tests/testkit/LoneQuestion.h"
#include "tests/testkit/TestWorld.h"

namespace {

constexpr double kLeastContrast = 4.5;

// Draws the frame as it stands and names every word on it that does not read clearly.
void expectReadable(testkit::TestWorld& tw, const std::string& what) {
    SCOPED_TRACE(what);
    const testkit::DrawnFrame frame =
        testkit::DrawnFrame::draw(tw.world(), tw.dataDir() + "frame.png", 1024, 768);
    ASSERT_GT(frame.image().width, 0);
    int words = 0;
    for (const engine::DrawCommand& c : frame.commands()) words += c.kind == engine::DrawKind::Text;
    EXPECT_GT(words, 0) << "nothing to read";
    for (const std::string& word : frame.unreadableWords(kLeastContrast)) {
        ADD_FAILURE() << word << " is hard to read";
    }
    // The values drawn on the coins and notes: within the middle of the picture, the face is
    // the most common brightness and the value's strokes the farthest from it.
    for (const engine::DrawCommand& c : frame.commands()) {
        if (c.kind != engine::DrawKind::Sprite || !c.sprite) continue;
        const std::string& picture = c.sprite->name();
        if (picture.rfind("money/", 0) != 0) continue;
        testkit::PixelBox box = testkit::boxOf(c.quad);
        const int w = box.x1 - box.x0, h = box.y1 - box.y0;
        box = {box.x0 + w / 4, box.y0 + h / 4, box.x1 - w / 4, box.y1 - h / 4};
        if (frame.clip(box).area() < box.area()) continue;  // coming in or leaving
        EXPECT_GE(frame.contrast(box), kLeastContrast) << "the value on " << picture;
    }
}

void tapNamed(testkit::TestWorld& tw, const char* name) {
    engine::GameObject* o = tw.find(name);
    ASSERT_NE(o, nullptr) << name;
    tw.tap(*o);
}

struct ScreenState {
    const char* what;
    std::string_view scene;
    std::function<void(testkit::TestWorld&)> open;  // brings a panel up, or changes a word
};

TEST(ReadableWordsTest, EveryScreenAndItsPanels) {
    using namespace shell::scenes;
    const ScreenState states[] = {
        {"the menu", kMenuScreen, {}},
        {"the menu's settings group", kMenuScreen,
         [](testkit::TestWorld& tw) { tapNamed(tw, "InfoButton"); }},
        {"the level screen", kLevelScreen, {}},
        {"the settings, music on", kSettingScreen, {}},
        {"the settings, music off", kSettingScreen,
         [](testkit::TestWorld& tw) { tapNamed(tw, "Button-music"); }},
        {"the parent gate", kSettingScreen,
         [](testkit::TestWorld& tw) { tapNamed(tw, "Button-likeus"); }},
        {"the rating panel", kSettingScreen,
         [](testkit::TestWorld& tw) {
             engine::MessageDispatcher::get().send("RATEUSPOPUP");
             tw.step();
             tapNamed(tw, "Star4");
         }},
        {"the credits", kCreditScreen, {}},
        {"the stats' summary", kStatsScene, {}},
        {"the stats' detailed report", kStatsScene,
         [](testkit::TestWorld& tw) { tapNamed(tw, "detailedReportBtn"); }},
        {"the stats' actions", kStatsScene,
         [](testkit::TestWorld& tw) { tapNamed(tw, "ActionBtn"); }},
        {"the sticker book", kStickerScene, {}},
        {"the placeholder banner", kMenuScreen,
         [](testkit::TestWorld&) { engine::ads::PlaceholderAdView::showBanner("general"); }},
        {"the placeholder advert", kMenuScreen,
         [](testkit::TestWorld&) {
             engine::ads::PlaceholderAdView::showFullScreen("kid-safe", "video", [] {});
         }},
        {"the progress screen", kProgressScene, {}},
    };
    for (const ScreenState& state : states) {
        testkit::GlobalStateGuard guard;
        testkit::TestWorld tw;
        ASSERT_TRUE(tw.loadScene(state.scene)) << state.what;
        tw.stepSeconds(2.0);  // titles and panels have come in
        if (state.open) {
            state.open(tw);
            tw.stepSeconds(2.0);
        }
        expectReadable(tw, state.what);
    }
}

TEST(ReadableWordsTest, TheQuestionOfEveryGame) {
    std::vector<std::string> games;
    {
        testkit::GlobalStateGuard guard;
        testkit::TestWorld tw;
        ASSERT_TRUE(tw.loadScene(shell::scenes::kGameScene));
        games = shell::GameRegistry::classNames();
        for (std::string_view drawn : shell::categoryGames()) {
            ASSERT_TRUE(shell::GameRegistry::has(drawn)) << drawn << " is drawn but not registered";
        }
    }
    for (const std::string& name : games) {
        testkit::GlobalStateGuard guard;
        testkit::TestWorld tw;
        // Several questions: the words and the places they are drawn change with each draw.
        for (int question = 1; question <= 3; ++question) {
            shell::QuestionGame* game = testkit::loadGameSceneFor(tw, name);
            ASSERT_NE(game, nullptr);
            game->SetupQuestion();
            tw.stepSeconds(3.0);  // balloons have risen, sentences are laid out
            expectReadable(tw, name + " question " + std::to_string(question));
        }
    }
}

}  // namespace
