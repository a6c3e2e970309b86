/*
 * Renders small scenes into a recording target and checks the resulting draw commands: their
 * order, corners, colours and kinds. A test builds objects in the fixture's world and calls
 * drawn(), which renders once and returns the labels, and then looks into the target's commands
 * for details. Each render replaces the commands of the one before, so they describe the latest
 * frame only. The screen size is static and is set both before and after each test.
 */
#include "platform/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.h"
#include "platform/headless/FixedTextMeasurer.h"
#include "platform/headless/RecordingDrawTarget.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"

namespace {

using engine::Vec2;

class SceneRendererTest : public ::testing::Test {
  protected:
    // Text is measured by fixed numbers instead of a real font, so results do not depend on the
    // fonts installed. At 1024 x 768 one world unit is 100 pixels.
    SceneRendererTest() : measurer_(std::make_shared<engine::FixedTextMeasurer>(0.5f, 1.0f)) {
        engine::Screen::setSize(1024, 768);
    }
    ~SceneRendererTest() override { engine::Screen::setSize(1024, 768); }

    // A 100 x 100 pixel sprite (one world unit square) on a new object.
    engine::SpriteRenderer& sprite(const std::string& name, int order,
                                   engine::Vec3 at = {5.12f, 3.84f, 0},
                                   engine::GameObject* parent = nullptr) {
        // The default position is the centre of the reference view, so a sprite is on screen
        // unless a test moves it away.
        auto& o = world_.createObject(name, parent);
        o.transform().setPosition(at);
        auto& r = o.addComponent<engine::SpriteRenderer>(
            engine::Sprite::solid(name, 100, 100, engine::Color::white()));
        r.setSortingOrder(order);
        return r;
    }

    std::vector<std::string> drawn() {
        engine::SceneRenderer::render(world_, target_);
        return target_.labels();
    }

    // Members are destroyed in reverse order, so the measurer, declared first, outlives the text
    // objects in the world.
    engine::ScopedTextMeasurer measurer_;
    engine::World world_;
    engine::RecordingDrawTarget target_;
};

TEST_F(SceneRendererTest, SortingOrderThenDepthThenSceneOrderWithUiOnTop) {
    auto& canvas = world_.createObject("canvas");
    canvas.addComponent<engine::UiCanvas>();
    auto& ui = world_.createObject("ui", &canvas);
    // Even at order -100 the UI picture comes after all world objects, since sorting orders do not
    // compare across the two layers.
    ui.addComponent<engine::UiImage>(engine::Sprite::solid("ui-low", 10, 10, engine::Color::red()))
        .setSortingOrder(-100);
    // Created before the other sprites but drawn after them, so creation order alone cannot give
    // the expected list.
    sprite("top", 5);
    sprite("bottom", -1);
    // At equal order the larger z is farther away and is drawn first: 2 before -1.
    sprite("far", 0, {5.12f, 3.84f, 2.0f});
    sprite("near", 0, {5.12f, 3.84f, -1.0f});
    sprite("first", 3);
    sprite("second", 3);
    auto& label = world_.createObject("label").addComponent<engine::TextLabel>("hi", 5.0f);
    label.setSortingOrder(4);
    label.transform().setPosition({5, 3, 0});

    EXPECT_EQ(drawn(), (std::vector<std::string>{"bottom", "far", "near", "first", "second", "hi",
                                                 "top", "ui-low"}));
    EXPECT_FALSE(target_.commands().front().ui);
    EXPECT_TRUE(target_.commands().back().ui);
}

TEST_F(SceneRendererTest, WorldMapsThroughTheCameraAndUiStretchesToTheScreen) {
    auto& camera = world_.createObject("Main Camera");
    camera.transform().setPosition({5.12f, 3.84f, -10});
    camera.addComponent<engine::Camera>();
    sprite("unit", 0, {5.12f, 3.84f, 0});
    auto& canvas = world_.createObject("canvas");
    canvas.addComponent<engine::UiCanvas>();
    auto& panel = world_.createObject("panel", &canvas);
    // With {0, 0} as the second UiRect value this position is the panel's bottom left corner, so
    // it spans 100 to 300 across and 100 to 200 up from the bottom.
    panel.transform().setLocalPosition({100, 100, 0});
    panel.addComponent<engine::UiRect>(Vec2{200, 100}, Vec2{0, 0});
    panel.addComponent<engine::UiImage>(
        engine::Sprite::solid("panel", 4, 4, engine::Color::white()));
    auto& text = world_.createObject("text").addComponent<engine::TextLabel>("ab", 5.0f);
    text.transform().setPosition({1, 1, 0});

    drawn();
    ASSERT_EQ(target_.commands().size(), 3u);
    const auto& unit =
        target_.commands()[0].quad;  // top left, top right, bottom right, bottom left
    // The sprite is centred on the camera, at pixel (512, 384), and reaches 50 pixels each way.
    EXPECT_FLOAT_EQ(unit.corner[0].x, 462);
    EXPECT_FLOAT_EQ(unit.corner[0].y, 334);
    EXPECT_FLOAT_EQ(unit.corner[2].x, 562);
    EXPECT_FLOAT_EQ(unit.corner[2].y, 434);
    // Font size 5 in the world: an em of half a unit, 50 pixels at the reference screen.
    EXPECT_NEAR(target_.commands()[1].emPixels, 50.0f, 1e-3);
    const auto& ui = target_.commands()[2].quad;
    EXPECT_NEAR(ui.corner[3].x, 100, 1e-3);  // reference pixels from the bottom left
    EXPECT_NEAR(ui.corner[3].y, 668, 1e-3);
    EXPECT_NEAR(ui.corner[1].x, 300, 1e-3);
    // The top edge is 200 up from the bottom: 768 - 200 = 568.
    EXPECT_NEAR(ui.corner[1].y, 568, 1e-3);

    // A window twice the size in both directions: the UI follows, the camera shows the same view.
    engine::Screen::setSize(2048, 1536);
    drawn();
    ASSERT_EQ(target_.commands().size(), 3u);
    // A unit is now 200 pixels, so the left edge is 100 left of the new centre at 1024.
    EXPECT_NEAR(target_.commands()[0].quad.corner[0].x, 924, 1e-2);
    EXPECT_NEAR(target_.commands()[2].quad.corner[3].x, 200, 1e-2);
    // The panel's bottom edge is 200 pixels up after doubling: 1536 - 200 = 1336.
    EXPECT_NEAR(target_.commands()[2].quad.corner[3].y, 1336, 1e-2);
    EXPECT_NEAR(target_.commands()[2].quad.corner[1].x, 600, 1e-2);
}

TEST_F(SceneRendererTest, HiddenAndTransparentThingsAreLeftOutAndGroupAlphaMultiplies) {
    auto& group = world_.createObject("group");
    auto& alpha = group.addComponent<engine::CanvasGroup>();
    alpha.setAlpha(0.5f);
    auto& inner = sprite("inner", 0, {5, 3, 0}, &group);
    // The sprite's own alpha of 0.5 times the group's 0.5 gives the 0.25 expected below.
    inner.setColor({1, 1, 1, 0.5f});
    sprite("disabled", 0).setEnabled(false);
    sprite("inactive", 0).gameObject().setActive(false);
    // The reference view is 10.24 x 7.68 units, so (50, 50) lies far outside it.
    sprite("offscreen", 0, {50, 50, 0});
    auto& sub = world_.createObject("sub", &group);
    // An alpha of 0 in the inner group hides its sprite whatever the outer group has. Such sprites
    // produce no command at all, not one with zero alpha.
    sub.addComponent<engine::CanvasGroup>().setAlpha(0);
    sprite("invisible", 0, {5, 3, 0}, &sub);

    EXPECT_EQ(drawn(), (std::vector<std::string>{"inner"}));
    EXPECT_FLOAT_EQ(target_.commands()[0].color.a, 0.25f);

    alpha.setAlpha(0);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(SceneRendererTest, ParticlesAreDrawnUnderTheirSortingOrder) {
    sprite("back", 0);
    sprite("front", 20);
    auto& fx = world_.createObject("fx");
    // At z 2.5 the effect lies behind both sprites, yet order 10 places it between 0 and 20: depth
    // counts only among equal orders.
    fx.transform().setPosition({5.12f, 3.84f, 2.5f});
    auto& particles = fx.addComponent<engine::ParticleSystem>();
    particles.setBurstCount(3);
    particles.setSortingOrder(10);
    // The burst comes out during a step; without one there would be no particles to draw.
    world_.step(1.0f / 60.0f);
    // The three particles are plain rectangles without a label, hence the three empty names.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"back", "", "", "", "front"}));
    EXPECT_EQ(target_.commands()[1].kind, engine::DrawKind::Rect);
}

}  // namespace
