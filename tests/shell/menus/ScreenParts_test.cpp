#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/TextLabel.h"
#include "shell/menus/InfoScript.h"
#include "shell/menus/ScoreManager.h"
#include "shell/menus/ScreenScaler.h"
#include "tests/shell/menus/MenuWorld.h"

namespace menutest {
namespace {

class ScreenPartsTest : public MenuWorld {
  protected:
    void TearDown() override {
        engine::Screen::setSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
        MenuWorld::TearDown();
    }
};

TEST_F(ScreenPartsTest, ScalerStretchesTheFrameAndKeepsOnePixelPerHundredth) {
    struct Size {
        int width, height;
        float scaleX, scaleY, cameraSize;
    };
    const Size sizes[] = {
        {1024, 768, 1.0f, 1.0f, 3.84f},
        {2048, 1536, 2.0f, 2.0f, 7.68f},
        {1920, 1080, 1.875f, 1.40625f, 5.4f},
        {800, 600, 0.78125f, 0.78125f, 3.0f},
    };
    engine::GameObject& cameraObject = tw.create("Main Camera");
    cameraObject.transform().setPosition({5.12f, 3.84f, -10.0f});  // on the reference frame
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.orthographicSize = 1.0f;
    engine::GameObject& root = tw.create("ScreenScaler");
    auto& scaler = root.addComponent<shell::ScreenScaler>();
    scaler.camera = cameraObject.ref();
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.width);
        engine::Screen::setSize(s.width, s.height);
        tw.step();
        EXPECT_FLOAT_EQ(root.transform().localScale().x, s.scaleX);
        EXPECT_FLOAT_EQ(root.transform().localScale().y, s.scaleY);
        EXPECT_FLOAT_EQ(root.transform().localScale().z, 1.0f);
        EXPECT_FLOAT_EQ(camera.orthographicSize, s.cameraSize);
        EXPECT_FLOAT_EQ(scaler.provideWidthRatio(), s.scaleX);
        EXPECT_FLOAT_EQ(scaler.provideHeightRatio(), s.scaleY);
        // The frame's bottom left corner stays on the screen's, so world heights such as the
        // settings group's 0 mean the bottom edge at every size.
        const engine::Vec3 corner =
            camera.screenToWorldPoint({0.0f, static_cast<float>(s.height), 0.0f});
        EXPECT_NEAR(corner.x, 0.0f, 1e-4f);
        EXPECT_NEAR(corner.y, 0.0f, 1e-4f);
        EXPECT_FALSE(camera.shownRows.has_value());
    }
    // A second scaler in the scene removes itself.
    engine::GameObject& second = tw.create("SecondScaler");
    second.addComponent<shell::ScreenScaler>();
    tw.step();
    EXPECT_EQ(tw.find("SecondScaler"), nullptr);
    EXPECT_EQ(shell::ScreenScaler::instance(), &scaler);
}

// A scaler that fits the frame keeps the camera where the scene put it and the whole 10.24 x
// 7.68 frame in view in proportion: a wide window shows more at the sides, a tall or square one
// has the frame from edge to edge and shows the world only across the frame's height.
TEST_F(ScreenPartsTest, AFittedFrameIsWholeAtEveryShapeAndATallWindowShowsTheWorldOnlyInIt) {
    struct Size {
        int width, height;
        float cameraSize;
        bool rows;
    };
    const Size sizes[] = {
        {1024, 768, 3.84f, false},    {1920, 1080, 3.84f, false},    {1000, 1000, 5.12f, true},
        {768, 1024, 6.826667f, true}, {1080, 1920, 9.102222f, true},
    };
    engine::GameObject& cameraObject = tw.create("Main Camera");
    cameraObject.transform().setPosition({1.5f, -0.2f, -10.0f});  // a frame off the origin
    auto& camera = cameraObject.addComponent<engine::Camera>();
    engine::GameObject& root = tw.create("ScreenScaler");
    auto& scaler = root.addComponent<shell::ScreenScaler>();
    scaler.camera = cameraObject.ref();
    scaler.fitFrame = true;
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        engine::Screen::setSize(s.width, s.height);
        tw.step();
        tw.step();  // a window resized in one frame is followed from the next
        EXPECT_NEAR(camera.orthographicSize, s.cameraSize, 1e-4f);
        const engine::Vec3 at = cameraObject.transform().position();
        EXPECT_NEAR(at.x, 1.5f, 1e-5f);
        EXPECT_NEAR(at.y, -0.2f, 1e-5f);
        const auto w = static_cast<float>(s.width);
        const auto h = static_cast<float>(s.height);
        const engine::Vec3 bottomLeft = camera.screenToWorldPoint({0, h, 0});
        const engine::Vec3 topRight = camera.screenToWorldPoint({w, 0, 0});
        EXPECT_LE(bottomLeft.x, 1.5f - 5.12f + 1e-4f);
        EXPECT_GE(topRight.x, 1.5f + 5.12f - 1e-4f);
        EXPECT_LE(bottomLeft.y, -0.2f - 3.84f + 1e-4f);
        EXPECT_GE(topRight.y, -0.2f + 3.84f - 1e-4f);
        ASSERT_EQ(camera.shownRows.has_value(), s.rows);
        if (s.rows) {
            EXPECT_NEAR(camera.shownRows->bottom, -4.04f, 1e-4f);
            EXPECT_NEAR(camera.shownRows->top, 3.64f, 1e-4f);
        }
    }
}

TEST_F(ScreenPartsTest, CounterShowsFiveAndTheSixthLeavesForTheProgressScene) {
    engine::GameObject& counter = tw.create("Counter");
    auto& label = counter.addComponent<engine::TextLabel>();
    auto& score = counter.addComponent<shell::ScoreManager>();
    for (int n = 1; n <= 5; ++n) {
        score.increaseQuestionNumber();
        EXPECT_EQ(label.text(), std::to_string(n) + "/5");
    }
    tw.step();
    EXPECT_NE(scene(), "ProgressScene");
    score.increaseQuestionNumber();
    EXPECT_EQ(label.text(), "6/5");
    tw.step();
    EXPECT_EQ(scene(), "ProgressScene");
}

TEST_F(ScreenPartsTest, InfoButtonSlidesTheSettingsGroupInAndOut) {
    ASSERT_TRUE(load("MenuScreenScene"));
    shell::InfoScript::showSetting = 1;
    tw.step();
    EXPECT_EQ(shell::InfoScript::showSetting, 0);  // every start resets it
    engine::GameObject* group = tw.find("settingGroup");
    ASSERT_NE(group, nullptr);
    EXPECT_NEAR(group->transform().position().y, shell::InfoScript::kHiddenY, 1e-3);
    tapObject("InfoButton");
    tw.stepSeconds(1.1);
    EXPECT_EQ(shell::InfoScript::showSetting, 1);
    EXPECT_NEAR(group->transform().position().y, 0.0f, 1e-3);
    tapObject("InfoButton");
    tw.stepSeconds(1.1);
    EXPECT_EQ(shell::InfoScript::showSetting, 0);
    EXPECT_NEAR(group->transform().position().y, -8.0f, 1e-3);
}

}  // namespace
}  // namespace menutest
