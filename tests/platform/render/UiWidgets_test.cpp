/*
 * Drives the UI widgets the way a player does: pointer presses and typed text go in through static
 * entry points, the world is stepped, and the tests read back focus, text, clicks and sizes. The
 * widgets sit under one canvas, on a screen set to the reference size so that a reference pixel is
 * a window pixel. A fixed text measurer keeps text widths independent of the font. Pointer input
 * takes effect when the world steps, so a press or release is followed by a step before its result
 * is checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.h"
#include "platform/headless/FixedTextMeasurer.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/input/Screen.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/UiCover.h"
#include "platform/render/UiInputField.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"

namespace {

using engine::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

// UI widgets on a canvas at the reference screen: reference pixels from the bottom left, so
// screen y = 768 - y.
class UiWidgetsTest : public ::testing::Test {
  protected:
    UiWidgetsTest() : measurer_(std::make_shared<engine::FixedTextMeasurer>()) {
        engine::Screen::setSize(1024, 768);
        canvas_ = &world_.createObject("canvas");
        canvas_->addComponent<engine::UiCanvas>();
    }

    // The position is the rectangle's centre: a widget of width 300 at x = 512 reaches from 362 to
    // 662.
    engine::GameObject& widget(const std::string& name, Vec2 at, Vec2 size) {
        auto& o = world_.createObject(name, canvas_);
        o.transform().setLocalPosition({at.x, at.y, 0});
        o.addComponent<engine::UiRect>(size);
        return o;
    }

    void tap(Vec2 ui) { pressRelease(ui, ui); }
    // Takes canvas points and flips y for the pointer, which counts from the top: y = 230 is
    // pressed at 768 - 230 = 538. The press and the release get a step each, so the widgets see
    // them in separate frames.
    void pressRelease(Vec2 from, Vec2 to) {
        engine::PointerInput::get().press({from.x, 768 - from.y});
        world_.step(kFrame);
        engine::PointerInput::get().release({to.x, 768 - to.y});
        world_.step(kFrame);
    }

    // Declared before the world so that it is in place first and is destroyed last; the widgets'
    // text is then measured by it for the whole of their lives.
    engine::ScopedTextMeasurer measurer_;
    engine::World world_;
    engine::GameObject* canvas_ = nullptr;
};

// A background made for the frame covers the frame and its margins at every window shape, in
// proportion, and keeps its own size at 4:3.
TEST_F(UiWidgetsTest, ACoveringBackgroundCoversTheWindowInProportion) {
    auto& background = widget("background", {512, 384}, {1024, 768});
    background.addComponent<engine::UiCover>(Vec2{1024, 768});
    const std::pair<int, int> windows[] = {{1024, 768}, {800, 600}, {1920, 1080}, {1280, 800},
                                           {1280, 1024}};
    for (auto [w, h] : windows) {
        engine::Screen::setSize(w, h);
        engine::UiCanvas::layoutAll(world_);
        // The margin is counted on both sides, hence twice below. With the frame fitted whole into
        // 1920 x 1080, the view is about 1365 x 768 reference pixels, so a 4:3 picture has to grow
        // to about 1365 x 1024.
        const Vec2 margin = canvas_->getComponent<engine::UiCanvas>()->margin();
        const Vec2 size = background.getComponent<engine::UiRect>()->size();
        EXPECT_GE(size.x + 0.01f, 1024 + 2 * margin.x) << w << "x" << h;
        EXPECT_GE(size.y + 0.01f, 768 + 2 * margin.y) << w << "x" << h;
        EXPECT_NEAR(size.x / size.y, 4.0f / 3.0f, 1e-4f) << w << "x" << h;
        // Whole-number test for a 4:3 window, which 1024 x 768 and 800 x 600 pass; there the
        // background must not grow at all.
        if (w * 3 == h * 4) {
            EXPECT_NEAR(size.x, 1024, 0.01f) << w << "x" << h;
        }
    }
    // The screen size is static and would otherwise stay at the last shape tried.
    engine::Screen::setSize(1024, 768);
}

TEST_F(UiWidgetsTest, InputFieldTakesFocusByPressAndKeepsTypedTextWithinItsLimit) {
    auto& o = widget("entry", {512, 400}, {300, 80});
    auto& field = o.addComponent<engine::UiInputField>();
    field.setCharacterLimit(4);
    world_.step(kFrame);

    engine::UiInputField::typeText("12");  // no focus yet: nothing happens
    EXPECT_EQ(field.text(), "");

    tap({420, 380});  // inside the field, off its centre
    ASSERT_TRUE(field.isFocused());
    engine::UiInputField::typeText("19");
    // "19" leaves room for two more under the limit of 4: the line break takes no place, 8 and 5
    // go in and x is cut.
    engine::UiInputField::typeText("8\n5x");  // control characters are dropped, the rest cut
    EXPECT_EQ(field.text(), "1985");
    engine::UiInputField::backspace();
    EXPECT_EQ(field.text(), "198");
    ASSERT_NE(field.textComponent(), nullptr);
    EXPECT_EQ(field.textComponent()->text(), "198");

    // Multi-byte characters count as one and are erased whole.
    field.setText("");
    // Two characters of two bytes each. Erasing a single byte would leave a broken character, so
    // the one left must still have both its bytes.
    engine::UiInputField::typeText("\xC3\xA9\xC3\xA9");
    engine::UiInputField::backspace();
    EXPECT_EQ(field.text(), "\xC3\xA9");

    // A press elsewhere that is held into the frame takes the focus away.
    engine::PointerInput::get().press({100, 100});
    world_.step(kFrame);
    engine::PointerInput::get().release({100, 100});
    world_.step(kFrame);
    EXPECT_FALSE(field.isFocused());
    engine::UiInputField::typeText("7");
    EXPECT_EQ(field.text(), "\xC3\xA9");

    // The game reads and clears it; destroying a focused field leaves no focus behind.
    tap({512, 400});
    world_.destroy(o);
    world_.step(kFrame);
    EXPECT_EQ(engine::UiInputField::focused(), nullptr);
    // Nothing is checked after this: with the focus gone, typing must simply do nothing and not
    // reach the destroyed field.
    engine::UiInputField::typeText("1");
}

TEST_F(UiWidgetsTest, InputFieldTextNeverRunsPastTheField) {
    auto& o = widget("entry", {512, 400}, {300, 80});
    auto& field = o.addComponent<engine::UiInputField>();
    world_.step(kFrame);
    tap({512, 400});
    ASSERT_TRUE(field.isFocused());
    const engine::Bounds box = o.getComponent<engine::UiRect>()->bounds();
    // The text's bounds are read afresh at each call, as they change with the text, while the
    // field's box is taken once because the field does not move. Only x is compared.
    auto shownInside = [&] {
        const engine::Bounds shown = field.textComponent()->bounds();
        return shown.min.x >= box.min.x && shown.max.x <= box.max.x;
    };

    const std::string typed = "12345678901234567890Ã©Ã©";  // 22 characters
    engine::UiInputField::typeText(typed);
    EXPECT_EQ(field.text(), typed) << "the entry keeps all that was typed";
    const std::string shown = field.textComponent()->text();
    EXPECT_TRUE(shownInside()) << "shown: " << shown;
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), typed.size());
    // What is shown must be the tail of the entry, so it is compared with as many bytes cut from
    // the end of the typed text.
    EXPECT_EQ(typed.substr(typed.size() - shown.size()), shown) << "the end, where typing is";

    // Erased back to what fits, all of it shows again.
    while (field.text().size() > 4) engine::UiInputField::backspace();
    EXPECT_EQ(field.textComponent()->text(), "1234");
    field.setText(typed);
    EXPECT_TRUE(shownInside());
}

TEST_F(UiWidgetsTest, ButtonCallsItsBoundOperationWhenReleasedOverIt) {
    std::vector<int> calls;
    auto bind = [&](const std::string& name, Vec2 at, int argument) -> engine::UiButton& {
        auto& b = widget(name, at, {200, 100}).addComponent<engine::UiButton>();
        // The argument is captured by value because it is gone once bind returns; the list is
        // captured by reference so that the test sees the calls.
        b.onClick = [&calls, argument] { calls.push_back(argument); };
        return b;
    };
    bind("seven", {200, 200}, 7);
    auto& thirteen = bind("thirteen", {600, 200}, 13);
    world_.step(kFrame);

    // Off centre but inside: "seven" covers x 100 to 300 and y 150 to 250.
    tap({250, 230});
    tap({600, 200});
    EXPECT_EQ(calls, (std::vector<int>{7, 13}));

    // Slid off before release: no click.
    pressRelease({200, 200}, {450, 500});
    EXPECT_EQ(calls.size(), 2u);

    // The hit area follows the rectangle.
    thirteen.gameObject().getComponent<engine::UiRect>()->setSize({400, 100});
    world_.step(kFrame);
    tap({790, 200});
    EXPECT_EQ(calls, (std::vector<int>{7, 13, 13}));
    // The new size must go to the collider already there; a second one would leave the old hit
    // area in place.
    EXPECT_EQ(thirteen.gameObject().getComponents<engine::BoxCollider2D>().size(), 1u);
}

TEST_F(UiWidgetsTest, UiIsHitBeforeTheWorldBehindIt) {
    auto& behind = world_.createObject("behind");
    // At 100 pixels a unit this is the middle of the screen, pixel (512, 384), so the world
    // collider lies right behind the button. The press needs no flip there, since 768 - 384 = 384.
    behind.transform().setPosition({5.12f, 3.84f, 0});
    behind.addComponent<engine::BoxCollider2D>().size = {5, 5};
    int clicks = 0;
    widget("front", {512, 384}, {100, 100}).addComponent<engine::UiButton>().onClick = [&] {
        ++clicks;
    };
    world_.step(kFrame);
    engine::PointerInput::get().press({512, 384});
    world_.step(kFrame);
    EXPECT_EQ(engine::PointerInput::get().pressedObject()->name(), "front");
    engine::PointerInput::get().release({512, 384});
    world_.step(kFrame);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
