/*
 * Presses the shell's buttons in a test world and checks what each press leaves behind: the scene
 * shown, the OnSceneOver messages, the button sound and the stored level. Where a button is tapped
 * through tapObject, one more frame is stepped, so the load it asked for is done before the scene
 * name is read. Messages and sounds pile up during a test, so they are cleared or compared with a
 * count taken before the press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/message/MessageDispatcher.h"
#include "shell/MainAppManager.h"
#include "shell/menus/HomeBtnPressed.h"
#include "shell/menus/ProgressBtnScript.h"
#include "shell/menus/StartUpServices.h"
#include "tests/shell/menus/MenuWorld.h"

namespace menutest {
namespace {

class SceneButtonsTest : public MenuWorld {};

// Taps through the screens (settings is reached through the info button's group) and counts
// the scene points sent on the way.
TEST_F(SceneButtonsTest, OnlyPlayAndTheHomeButtonsCountSceneChanges) {
    // scenes[i] is the scene expected after taps[i], so both lists need the same length. In the
    // last trip play and the two home presses send a message each and the category sends none,
    // which gives 3.
    struct Trip {
        const char* name;
        std::vector<std::string> taps;
        std::vector<std::string> scenes;  // after each tap
        int sceneOvers;
    };
    const Trip trips[] = {
        {"menu, level screen, menu",
         {"PlayButton", "HomeButton"},
         {"LevelScreenScene", "MenuScreenScene"},
         2},
        {"menu, settings, credits, settings, menu",
         {"SettingsButton", "Button-credits", "BackButton", "Button-close"},
         {"SettingScreen", "CreditScreen", "SettingScreen", "MenuScreenScene"},
         0},
        {"menu, level screen, category, back, menu",
         {"PlayButton", "CategoryButton4", "HomeButton", "HomeButton"},
         {"LevelScreenScene", "GameScene", "LevelScreenScene", "MenuScreenScene"},
         3},
    };
    for (const Trip& trip : trips) {
        SCOPED_TRACE(trip.name);
        ASSERT_TRUE(load("MenuScreenScene"));
        tw.step();
        // Drops what the menu load or the trip before has sent, so only this trip's messages are
        // counted.
        tw.clearMessages();
        for (std::size_t i = 0; i < trip.taps.size(); ++i) {
            // The settings button sits in the group that the info button slides in, so the group
            // is given 1.1 seconds to arrive before the tap.
            if (trip.taps[i] == "SettingsButton") {
                tapObject("InfoButton");
                tw.stepSeconds(1.1);
            }
            tapObject(trip.taps[i]);
            EXPECT_EQ(scene(), trip.scenes[i]) << "after " << trip.taps[i];
        }
        const auto sent = tw.messages("OnSceneOver");
        EXPECT_EQ(static_cast<int>(sent.size()), trip.sceneOvers);
        for (const auto& m : sent) EXPECT_EQ(m.payload, engine::Payload(1.0f));
    }
}

// The home button of the game scene: sound, then the message, then the load.
TEST_F(SceneButtonsTest, HomeButtonSoundsThenCountsThenLoadsTheLevelScreen) {
    ASSERT_TRUE(load("MenuScreenScene"));
    tw.step();
    engine::GameObject& button = tw.create("GameHome");
    auto& home = button.addComponent<shell::HomeBtnPressed>();
    // No count can be -1, so a message that is not sent fails the check below.
    int soundsAtMessage = -1;
    std::string sceneAtMessage;
    // Samples both at the moment of the message: one sound more than before shows that the sound
    // came first, the old scene name that the load had not happened yet.
    engine::MessageDispatcher::get().addListener("OnSceneOver", [&](const engine::Message&) {
        soundsAtMessage = buttonSounds();
        sceneAtMessage = scene();
    });
    const int before = buttonSounds();
    home.HomeBtnPress();
    EXPECT_EQ(soundsAtMessage, before + 1);
    EXPECT_EQ(sceneAtMessage, "MenuScreenScene");
    tw.step();
    EXPECT_EQ(scene(), "LevelScreenScene");
}

TEST_F(SceneButtonsTest, HomeButtonPulsesBetweenItsTwoSizes) {
    engine::GameObject& button = tw.create("GameHome");
    button.addComponent<shell::HomeBtnPressed>();
    tw.step();
    EXPECT_FLOAT_EQ(button.transform().localScale().z, 1.0f);
    tw.stepSeconds(0.6);
    EXPECT_NEAR(button.transform().localScale().x, 0.75f, 0.01f);
    tw.stepSeconds(0.6);
    EXPECT_NEAR(button.transform().localScale().x, 0.85f, 0.01f);
}

// A category button stores its number as it stands, plays the sound, logs, sends nothing.
TEST_F(SceneButtonsTest, CategoryButtonStoresItsNumberAndLoadsTheGame) {
    // 0 is among the numbers so that a first category taken for "none" would show.
    for (int category : {7, 0, 13}) {
        SCOPED_TRACE(category);
        ASSERT_TRUE(load("LevelScreenScene"));
        tw.step();
        tw.clearMessages();
        const int sounds = buttonSounds();
        tapObject("CategoryButton" + std::to_string(category));
        EXPECT_TRUE(tw.log().contains("Button " + std::to_string(category) + " Pressed"));
        EXPECT_EQ(buttonSounds(), sounds + 1);
        ASSERT_NE(shell::MainAppManager::Instance(), nullptr);
        EXPECT_EQ(shell::MainAppManager::Instance()->getLevel(), category);
        EXPECT_EQ(scene(), "GameScene");
        EXPECT_TRUE(tw.messages("OnSceneOver").empty());
    }
}

}  // namespace
}  // namespace menutest
