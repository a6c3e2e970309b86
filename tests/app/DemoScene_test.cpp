/*
 * Loads the demo scene into a world, checks the labels it draws in order, then plays a tap on its
 * button and counts the runs of the bound action. Assets folder, screen size, pointer and button
 * action are reached through static calls, so folder and size are set before the scene loads.
 */
#include "scenes/DemoScene.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/headless/RecordingDrawTarget.h"
#include "platform/input/PointerInput.h"
#include "platform/input/Screen.h"
#include "platform/render/Resources.h"
#include "platform/render/SceneRenderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(DemoSceneTest, ShowsItsPartsAndTheButtonRunsTheBoundAction) {
    engine::Resources::setAssetsFolder(LG_BINARY_DIR "/assets");
    engine::Screen::setSize(1024, 768);
    scenes::DemoScene::registerScene();
    engine::World world;
    ASSERT_TRUE(world.loadSceneNow(scenes::DemoScene::kName));
    int clicks = 0;
    scenes::DemoScene::buttonAction() = [&] { ++clicks; };
    world.step(kFrame);

    engine::RecordingDrawTarget target;
    engine::SceneRenderer::render(world, target);
    const auto drawn = target.labels();
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0], "ui/background");
    EXPECT_EQ(drawn[2], "Hello!");
    EXPECT_EQ(drawn[4], "Tap me");  // the button's caption, over its picture, on top

    // The button sits at (512, 130) reference pixels from the bottom left.
    engine::PointerInput::get().press({512, 768 - 130});
    // Press and release each get a step of their own.
    world.step(kFrame);
    engine::PointerInput::get().release({512, 768 - 130});
    world.step(kFrame);
    EXPECT_EQ(clicks, 1);
    // The action captures the local `clicks` by reference, so it must not outlive this test.
    scenes::DemoScene::buttonAction() = nullptr;
    engine::Resources::setAssetsFolder("");
}

}  // namespace
