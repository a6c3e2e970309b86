// A camera that shows the world only between two heights: world objects beyond them are neither
// drawn nor reached by the pointer, one partly beyond is clipped to them, and the scenery and
// the UI are drawn and reached over the whole window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/headless/RecordingDrawTarget.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Scenery.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"

namespace {

class ShownRowsTest : public ::testing::Test {
  protected:
    // A square window that shows 10.24 x 10.24 units at 100 pixels a unit, from y -1.28 to
    // 8.96; the world is shown from 0 to 7.68, pixel rows 128 to 896.
    ShownRowsTest() {
        engine::Screen::setSize(1024, 1024);
        auto& o = world_.createObject("camera");
        o.transform().setPosition({5.12f, 3.84f, -10});
        camera_ = &o.addComponent<engine::Camera>();
        camera_->orthographicSize = 5.12f;
        camera_->shownRows = engine::CameraView::Rows{0.0f, 7.68f};
    }
    ~ShownRowsTest() override { engine::Screen::setSize(1024, 768); }

    // A one-unit square picture that takes presses.
    engine::GameObject& square(const std::string& name, engine::Vec3 at,
                               engine::GameObject* parent = nullptr) {
        auto& o = world_.createObject(name, parent);
        o.transform().setPosition(at);
        o.addComponent<engine::SpriteRenderer>(
            engine::Sprite::solid(name, 100, 100, engine::Color::white()));
        o.addComponent<engine::BoxCollider2D>();
        return o;
    }

    const engine::DrawCommand* drawnCommand(const std::string& name) {
        engine::SceneRenderer::render(world_, target_);
        const auto& all = target_.commands();
        auto it = std::find_if(all.begin(), all.end(), [&](const engine::DrawCommand& c) {
            return c.sprite && c.sprite->name() == name;
        });
        return it == all.end() ? nullptr : &*it;
    }

    static engine::GameObject* hit(engine::Vec2 at) {
        return engine::PointerInput::get().hitTest(at);
    }

    engine::World world_;
    engine::Camera* camera_ = nullptr;
    engine::RecordingDrawTarget target_;
};

TEST_F(ShownRowsTest, TheWorldBeyondTheRowsIsNeitherDrawnNorReached) {
    engine::GameObject& parked = square("parked", {3, 8.5f, 0});
    engine::GameObject& peeking = square("peeking", {5, 7.68f, 0});
    engine::GameObject& inside = square("inside", {7, 3.84f, 0});
    auto& sceneryRoot = world_.createObject("scenery");
    sceneryRoot.addComponent<engine::Scenery>();
    engine::GameObject& hill = square("hill", {7, -0.8f, 0}, &sceneryRoot);
    auto& canvas = world_.createObject("canvas");
    canvas.addComponent<engine::UiCanvas>();
    auto& button = world_.createObject("button", &canvas);
    button.addComponent<engine::UiRect>(engine::Vec2{100, 100});
    button.addComponent<engine::UiImage>(
        engine::Sprite::solid("button", 10, 10, engine::Color::white()));
    button.addComponent<engine::BoxCollider2D>().size = {100, 100};
    canvas.getComponent<engine::UiCanvas>()->layout();
    button.transform().setLocalPosition({60, 900, 0});  // in the margin above the frame

    EXPECT_EQ(drawnCommand("parked"), nullptr);
    const engine::DrawCommand* clipped = drawnCommand("peeking");
    ASSERT_NE(clipped, nullptr);
    ASSERT_TRUE(clipped->clipRows.has_value());
    EXPECT_NEAR(clipped->clipRows->top, 128.0f, 0.01f);
    EXPECT_NEAR(clipped->clipRows->bottom, 896.0f, 0.01f);
    for (const char* whole : {"inside", "hill", "button"}) {
        const engine::DrawCommand* c = drawnCommand(whole);
        ASSERT_NE(c, nullptr) << whole;
        EXPECT_FALSE(c->clipRows.has_value()) << whole;
    }

    EXPECT_EQ(hit({3, 8.5f}), nullptr);
    EXPECT_EQ(hit({5, 7.5f}), &peeking);  // its part in view takes presses
    EXPECT_EQ(hit({5, 7.9f}), nullptr);
    EXPECT_EQ(hit({7, 3.84f}), &inside);
    EXPECT_EQ(hit({7, -0.8f}), &hill);
    const engine::Vec3 b = button.transform().position();
    EXPECT_EQ(hit({b.x, b.y}), &button);

    // Without shown rows the camera's whole view shows the world.
    camera_->shownRows.reset();
    const engine::DrawCommand* c = drawnCommand("parked");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->clipRows.has_value());
    EXPECT_EQ(hit({3, 8.5f}), &parked);
}

// A piece a finger carries past the rows stays in sight while it is held, and only then.
TEST_F(ShownRowsTest, WhatThePointerHoldsIsDrawnBeyondTheRows) {
    engine::GameObject& piece = square("piece", {7, 3.84f, 0});
    auto& pointer = engine::PointerInput::get();
    pointer.press(engine::Camera::mainView().worldToScreenPoint({7, 3.84f, 0}).xy());
    world_.step(1.0f / 60);
    ASSERT_EQ(pointer.pressedObject(), &piece);
    piece.transform().setPosition({7, -0.8f, 0});  // below the rows, where the mascot stands
    const engine::DrawCommand* held = drawnCommand("piece");
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->clipRows.has_value());

    pointer.release(engine::Camera::mainView().worldToScreenPoint({7, -0.8f, 0}).xy());
    world_.step(1.0f / 60);
    EXPECT_EQ(drawnCommand("piece"), nullptr);
}

}  // namespace
