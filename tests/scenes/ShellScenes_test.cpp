/*
 * Loads the shell's scenes in a test world and checks them in two ways. One test loads each listed
 * scene by name and looks up the objects that must be in it. The other starts at the menu and
 * moves on by taps, checking the current scene after each move, so every step depends on the one
 * before having landed. Messages and opened links pile up along that walk and are checked as
 * totals at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/UiInputField.h"
#include "shell/MainAppManager.h"
#include "tests/shell/menus/MenuWorld.h"

namespace menutest {
namespace {

class ShellScenesTest : public MenuWorld {
  protected:
    // Needs the menu scene loaded. The wait lets the group come into view before a button in it is
    // tapped.
    void openGroup() {
        tapObject("InfoButton");
        tw.stepSeconds(1.1);
    }
    std::vector<std::string> payloads(const char* type) {
        // The payload must hold a string: std::get throws std::bad_variant_access for any other
        // type.
        std::vector<std::string> out;
        for (const auto& m : tw.messages(type)) out.push_back(std::get<std::string>(m.payload));
        return out;
    }
};

// Every object the screens' components look up by name is there.
TEST_F(ShellScenesTest, ScenesCarryTheObjectsTheirComponentsLookUp) {
    const std::pair<const char*, std::vector<const char*>> scenes[] = {
        {"MenuScreenScene",
         {"Main Camera", "ScreenScaler", "Title", "PlayButton", "InfoButton", "settingGroup",
          "SettingsButton", "StatsButton", "StickerButton", "NetWorkCheck", "MusicManager",
          "AudioManager", "MainAppManager"}},
        {"LevelScreenScene", {"HomeButton", "CategoryButton0", "CategoryButton13", "Title"}},
        {"SettingScreen",
         {"SettingController", "MusicText", "MusicManager", "ParentGate", "Button-rateme",
          "Button-close", "RatePopup"}},
        {"CreditScreen", {"CreditController", "MakerName", "OurAppsButton", "ParentGate"}},
        {"StatsScene",
         {"summaryBtn", "detailedReportBtn", "ActionBtn", "summaryBlueBtn", "SummaryView",
          "statsPanel", "HomeButton"}},
        {"StickerScene", {"StickerController", "sticker1", "sticker4", "HomeButton"}},
        {"ProgressScene", {"HomeButton", "PlayAgainButton"}},
    };
    for (const auto& [scene, names] : scenes) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(load(scene));
        tw.step();
        // EXPECT lets one run report every missing name, while a scene that fails to load ends the
        // test.
        for (const char* name : names) EXPECT_NE(tw.find(name), nullptr) << name;
    }
}

// A child's and a parent's way through the screens, by taps alone.
TEST_F(ShellScenesTest, TapsLeadThroughEveryScreenAndBack) {
    // The year typed at the gate below, 1985, lies between these two.
    engine::Config::set("gate.oldestYear", "1920");
    engine::Config::set("gate.validYear", "2006");
    ASSERT_TRUE(load("MenuScreenScene"));
    tw.step();
    // Drops what loading the menu sent, so the counts below start at the first tap.
    tw.clearMessages();

    tapObject("PlayButton");
    EXPECT_EQ(scene(), "LevelScreenScene");
    tapObject("CategoryButton3");
    EXPECT_EQ(scene(), "GameScene");
    // The number in the button's name becomes the level.
    EXPECT_EQ(shell::MainAppManager::Instance()->getLevel(), 3);
    tapObject("HomeButton");
    EXPECT_EQ(scene(), "LevelScreenScene");
    tapObject("HomeButton");
    EXPECT_EQ(scene(), "MenuScreenScene");
    EXPECT_EQ(tw.messages("OnSceneOver").size(), 3u);

    openGroup();
    tapObject("SettingsButton");
    EXPECT_EQ(scene(), "SettingScreen");
    tapObject("Button-rateme");
    tw.find("YearInput")->getComponent<engine::UiInputField>()->setText("1985");
    tapObject("ConfirmButton");
    // Stops here when no link was opened, since front() on an empty vector is undefined.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_NE(links.front().find("/store/apps/details?id="), std::string::npos);

    tapObject("Button-credits");
    EXPECT_EQ(scene(), "CreditScreen");
    tapObject("MakerName");
    tapObject("CloseButton");  // the parent changes their mind
    EXPECT_EQ(tw.find("ParentGatePanel"), nullptr);
    tapObject("BackButton");
    EXPECT_EQ(scene(), "SettingScreen");
    tapObject("Button-close");
    EXPECT_EQ(scene(), "MenuScreenScene");

    // Each return to the menu finds the group out of view again, so it is reopened before each of
    // its buttons.
    openGroup();
    tapObject("StatsButton");
    EXPECT_EQ(scene(), "StatsScene");
    tapObject("HomeButton");
    EXPECT_EQ(scene(), "MenuScreenScene");
    openGroup();
    tapObject("StickerButton");
    EXPECT_EQ(scene(), "StickerScene");
    tapObject("HomeButton");
    EXPECT_EQ(scene(), "MenuScreenScene");

    // Still the three from the play screens: the trips through settings, credits, stats and
    // stickers add none.
    EXPECT_EQ(tw.messages("OnSceneOver").size(), 3u);
    // The gate opened twice, for Button-rateme and then MakerName, but only the confirmed one
    // returned, so one return and one link remain.
    EXPECT_EQ(payloads("PARENTGATE"), (std::vector<std::string>{"RATING", "ZQSITE"}));
    EXPECT_EQ(payloads("PARENTGATERETURN"), std::vector<std::string>{"rateme"});
    EXPECT_EQ(links.size(), 1u);
}

}  // namespace
}  // namespace menutest
