/*
 * Checks the measured size and layout of world labels and UI text, first with the game's font and
 * then with a measurer of fixed character size, whose results can be worked out by hand. The
 * measurer is shared by the labels: a scoped one replaces it for as long as it lives, and a label
 * must follow both the change and the return. The fixture points the static assets folder at the
 * built assets and owns the world that holds the labels.
 */
#include "platform/render/TextLabel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/headless/FixedTextMeasurer.h"
#include "platform/render/Resources.h"
#include "platform/render/UiText.h"

namespace {

class TextLabelTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Resources::setAssetsFolder(LG_BINARY_DIR "/assets"); }
    void TearDown() override { engine::Resources::setAssetsFolder(""); }

    engine::TextLabel& label(std::string text, float size) {
        return world_.createObject("label").addComponent<engine::TextLabel>(std::move(text), size);
    }

    engine::World world_;
};

TEST_F(TextLabelTest, GameFontMeasuresTheSameWithAndWithoutAWindow) {
    engine::LogCapture log;
    engine::TextLabel& l = label("There are books", 50);
    const float headless = l.width();
    const float height = l.height();
    // The real font, not the fallback that gives every character the same width.
    EXPECT_FALSE(log.contains("font missing"));
    EXPECT_LT(label("iiii", 50).width(), label("WWWW", 50).width());
    EXPECT_GT(headless, 0);
    EXPECT_GT(height, 0);

    // The last argument, 0, keeps a video driver that the environment already names; the dummy one
    // needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("measure", 0, 0, 320, 200, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    l.refresh();
    EXPECT_FLOAT_EQ(l.width(), headless);
    EXPECT_FLOAT_EQ(l.height(), height);
    // The test goes on without a renderer if none could be made. Otherwise it is destroyed before
    // its window, and the window before the video subsystem is let go.
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    // The layout is proportional to the font size, whatever the font's hinting would do.
    EXPECT_FLOAT_EQ(label("There are books", 5).width() * 10, headless);
}

TEST_F(TextLabelTest, InjectedMeasurerLaysOutLinesAnchorAndAlignment) {
    engine::ScopedTextMeasurer fixed(std::make_shared<engine::FixedTextMeasurer>(0.5f, 1.2f));
    // World label: font size 10 is an em of 1 unit; UI text: font size is pixels per em.
    engine::TextLabel& world = label("abcd\nab", 10);
    EXPECT_FLOAT_EQ(world.width(), 2.0f);
    EXPECT_FLOAT_EQ(world.height(), 2.4f);
    engine::UiText& ui = world_.createObject("ui").addComponent<engine::UiText>("abcd", 50.0f);
    // At 50 pixels an em, 4 x 0.5 x 50 = 100 wide and 1.2 x 50 = 60 high.
    EXPECT_FLOAT_EQ(ui.width(), 100.0f);
    EXPECT_FLOAT_EQ(ui.height(), 60.0f);

    struct Case {
        engine::TextAnchor anchor;
        engine::TextAlignment alignment;
        engine::Vec2 origin;
        float secondLineOffset;
    };
    // The origin is the lower left corner of the 2.0 x 2.4 block as seen from the anchor point, so
    // an upper left anchor puts it at y = -2.4. The second line is 1.0 wide and leaves 1.0 spare,
    // of which none, half or all goes before it for left, centre and right.
    const Case cases[] = {
        {engine::TextAnchor::MiddleCenter, engine::TextAlignment::Center, {-1.0f, -1.2f}, 0.5f},
        {engine::TextAnchor::UpperLeft, engine::TextAlignment::Left, {0.0f, -2.4f}, 0.0f},
        {engine::TextAnchor::LowerRight, engine::TextAlignment::Right, {-2.0f, 0.0f}, 1.0f},
        {engine::TextAnchor::MiddleLeft, engine::TextAlignment::Left, {0.0f, -1.2f}, 0.0f},
    };
    for (const Case& c : cases) {
        world.setAnchor(c.anchor);
        world.setAlignment(c.alignment);
        EXPECT_FLOAT_EQ(world.rectOrigin().x, c.origin.x);
        EXPECT_FLOAT_EQ(world.rectOrigin().y, c.origin.y);
        EXPECT_FLOAT_EQ(world.lineOffset(0), 0.0f);
        EXPECT_FLOAT_EQ(world.lineOffset(1), c.secondLineOffset);
    }

    // Text and size changes are followed at once; an empty text has no width.
    world.setText("abcdefgh");
    world.setFontSize(20);
    // Size 20 makes an em 2 units, so 8 characters x 0.5 x 2 = 8.
    EXPECT_FLOAT_EQ(world.width(), 8.0f);
    world.setText("");
    EXPECT_FLOAT_EQ(world.width(), 0.0f);
}

TEST_F(TextLabelTest, ChangingTheMeasurerIsNoticedWithoutRefresh) {
    engine::TextLabel& l = label("abcd", 10);
    const float real = l.width();
    {
        engine::ScopedTextMeasurer fixed(std::make_shared<engine::FixedTextMeasurer>(1.0f, 1.0f));
        EXPECT_FLOAT_EQ(l.width(), 4.0f);
    }
    // The scoped measurer is gone here, so the width must return to the real font's without the
    // label being touched.
    EXPECT_FLOAT_EQ(l.width(), real);
}

}  // namespace
