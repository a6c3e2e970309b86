// The real window's keys, icon and size, on SDL's dummy video driver: Return (either key) confirms
// the focused entry, Backspace erases in it, F11 switches full screen, a missing icon is logged
// without stopping the window from opening, and the window opens smaller on a smaller screen.
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Resources.h"
#include "platform/render/UiInputField.h"
#include "tests/testkit/TempFolder.h"

namespace {

// Opens real windows without a display. The video driver variable, the usable area and the assets
// folder outlive a single test, so the destructor puts them back.
class SdlWindowTest : public ::testing::Test {
  protected:
    // Set before a window is opened, because SDL picks its driver when video starts; the last
    // argument, 1, replaces a driver already named.
    SdlWindowTest() { ::setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~SdlWindowTest() override {
        engine::SdlWindow::setUsableAreaForTest(0, 0);
        engine::Resources::setAssetsFolder("");
        ::unsetenv("SDL_VIDEODRIVER");
    }

    std::unique_ptr<engine::SdlWindow> open(bool fullScreen = false) {
        std::string error;
        auto window = engine::SdlWindow::open("test", 320, 240, fullScreen, error);
        // Only an expectation, since gtest's fatal assertions cannot be used in a function that
        // returns a value; callers that go on to use the window assert it again.
        EXPECT_NE(window, nullptr) << error;
        return window;
    }

    // Puts a key press into SDL's queue, which copies the event. Nothing reacts until the window's
    // pumpEvents reads it, so several presses can be queued and handled in one go.
    static void press(SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlWindowTest, ReturnConfirmsTheFocusedEntryAndF11SwitchesFullScreen) {
    auto window = open();
    ASSERT_NE(window, nullptr);
    engine::World world;
    auto& field = world.createObject("entry").addComponent<engine::UiInputField>();
    int submitted = 0;
    field.onSubmit = [&submitted] { ++submitted; };

    press(SDLK_RETURN);  // no focus yet
    ASSERT_TRUE(window->pumpEvents());
    EXPECT_EQ(submitted, 0);

    field.focus();
    // Return and the keypad's Enter count once each; the letter and the repeated Return below add
    // nothing, which makes 2.
    for (SDL_Keycode key : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_a}) press(key);
    press(SDLK_RETURN, true);  // a held key's repeat
    ASSERT_TRUE(window->pumpEvents());
    EXPECT_EQ(submitted, 2);

    // Backspace erases the last character, and a held Backspace goes on erasing.
    field.setText("19855");
    press(SDLK_BACKSPACE);
    ASSERT_TRUE(window->pumpEvents());
    EXPECT_EQ(field.text(), "1985");
    // Unlike Return and F11, Backspace acts on repeats: two of them take "1985" to "19".
    press(SDLK_BACKSPACE, true);
    press(SDLK_BACKSPACE, true);
    window->pumpEvents();
    EXPECT_EQ(field.text(), "19");

    EXPECT_FALSE(window->isFullScreen());
    press(SDLK_F11);
    window->pumpEvents();
    EXPECT_TRUE(window->isFullScreen());
    // A repeat must not switch back, or holding F11 would flicker between the two modes.
    press(SDLK_F11, true);
    window->pumpEvents();
    EXPECT_TRUE(window->isFullScreen());
    press(SDLK_F11);
    window->pumpEvents();
    EXPECT_FALSE(window->isFullScreen());
}

TEST_F(SdlWindowTest, OpensFullScreenWhenAskedAndWithoutItsIcon) {
    {
        // The capture starts before the window opens, as the icon is looked for during opening.
        // The block closes this window before the next one opens.
        engine::LogCapture log;
        auto window = open(true);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isFullScreen());
        EXPECT_FALSE(log.contains("window: icon")) << "the built icon is found";
    }
    testkit::TempFolder empty;
    engine::Resources::setAssetsFolder(empty.withSlash());
    engine::LogCapture log;
    auto window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(log.contains("window: icon missing: " + empty.withSlash() +
                             "pictures/mascot/mascot-icon.png"));
}

TEST_F(SdlWindowTest, OpensSmallerInTheSameShapeOnAScreenTooSmallForIt) {
    const auto openedSize = [](int width, int height) {
        std::string error;
        auto window = engine::SdlWindow::open("test", width, height, false, error);
        EXPECT_NE(window, nullptr) << error;
        // These stay 0 if no window opened, so the comparison fails instead of the test crashing
        // on a null window.
        int w = 0, h = 0;
        if (window) SDL_GetWindowSize(SDL_RenderGetWindow(window->renderer()), &w, &h);
        return std::pair{w, h};
    };
    // A laptop's screen less its panel, smaller than the game's 1024 x 768.
    engine::SdlWindow::setUsableAreaForTest(1280, 560);
    // The height is the tighter limit: 560 x 1024 / 768 = 746.67, cut down to 746.
    EXPECT_EQ(openedSize(1024, 768), (std::pair{746, 560}));
    engine::SdlWindow::setUsableAreaForTest(800, 1280);  // a portrait one
    // Here the width is the limit: 800 x 768 / 1024 = 600.
    EXPECT_EQ(openedSize(1024, 768), (std::pair{800, 600}));
    EXPECT_EQ(openedSize(640, 480), (std::pair{640, 480})) << "a window that fits is kept";

    // Without an area of its own the display's usable bounds hold.
    engine::SdlWindow::setUsableAreaForTest(0, 0);
    // No window is open at this point, so video is started by hand to ask for the display's
    // bounds. SDL counts these starts, so the window opened below can start and stop video on its
    // own.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    // Twice the usable width by one and a half times it: a 4:3 shape that is sure to be too wide.
    const auto [w, h] = openedSize(usable.w * 2, usable.w * 3 / 2);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_LE(w, usable.w);
    EXPECT_LE(h, usable.h);
    // The tolerance allows for sizes cut to whole pixels.
    EXPECT_NEAR(static_cast<double>(w) / h, 4.0 / 3.0, 0.01);
}

// Tests the size calculation alone, with no window. A 1366 x 740 area limits the height, and 740 x
// 4 / 3 = 986.67 is cut to 986. An area that is larger or exactly equal leaves 1024 x 768 as it
// is, and an area of 0 x 0 sets no limit.
TEST(SdlWindowFitTest, AWindowLargerThanTheScreenKeepsItsShapeAndFits) {
    struct Case {
        int areaWidth, areaHeight, width, height;
    };
    for (const Case c :
         {Case{1920, 1080, 1024, 768}, Case{1280, 720, 960, 720}, Case{1366, 740, 986, 740},
          Case{800, 1280, 800, 600}, Case{1024, 768, 1024, 768}, Case{0, 0, 1024, 768}}) {
        // Names the area in a failure message, since the cases share the same two checks.
        SCOPED_TRACE(std::to_string(c.areaWidth) + "x" + std::to_string(c.areaHeight));
        const auto [w, h] = engine::SdlWindow::fitToArea(1024, 768, c.areaWidth, c.areaHeight);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
}

}  // namespace
