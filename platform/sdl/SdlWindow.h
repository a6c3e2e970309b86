#pragma once
// The windowed backend: SDL video, one resizable window drawn by SDL's software renderer, and the
// event pump that feeds the engine.
//
// Events, each pumpEvents():
//   mouse left button and the first finger  -> PointerInput press / moveTo / release, in the
//                                              renderer's pixels (origin top left);
//   typed text, backspace, Return (either)   -> the focused UiInputField (Return: submit);
//   F11                                      -> full screen on or off;
//   the window's size changed                -> Screen::setSize (the camera and the UI canvases
//                                              follow, stretching the reference frame);
//   the close button                         -> pumpEvents() returns false.
// A held key's repeats type backspace again, and nothing else.
//
// The window's icon is the picture kIconPicture of the assets folder; without it the window opens
// all the same, and the missing icon is logged.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlDrawTarget;
class World;

class SdlWindow {
  public:
    static constexpr const char* kIconPicture = "mascot/mascot-icon";

    // Starts the SDL video subsystem and opens the window, `width` x `height` (made smaller, in
    // the same shape, where the screen's usable area is smaller, so that no edge of the game
    // falls off the screen) or full screen (the desktop's size; F11 then gives the window that
    // size). Null (with `error`) on failure.
    // It touches no engine state but the developer log, so the first scene can be built on
    // another thread meanwhile; useScreenSize() then makes the window's size the Screen's.
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height,
                                           bool fullScreen, std::string& error);
    void useScreenSize();
    // `width` x `height`, scaled down in the same shape until it fits `areaWidth` x `areaHeight`;
    // unchanged when it fits already or the area is unknown (not above 0).
    static std::pair<int, int> fitToArea(int width, int height, int areaWidth, int areaHeight);
    // The screen's usable area that open() fits the window into: the first display's usable
    // bounds, unless a test has set an area of its own here (a screen smaller than the dummy
    // video driver's); 0 x 0 returns to the display's.
    static void setUsableAreaForTest(int width, int height);
    // The SDL hints the window is opened with (open() sets them too); call before other threads
    // use SDL.
    static void setHints();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles every pending event; false once the window was asked to close.
    bool pumpEvents();
    // Draws the world's frame and shows it, at most 60 frames a second: it sleeps until the
    // frame's turn comes. The first frame shown is logged with the monotonic clock's time, for
    // the start-up benchmark. Before the first frame of a new scene the textures of the
    // pictures it does not draw are let go.
    void drawFrame(World& world);

    SDL_Renderer* renderer() const { return renderer_; }
    bool isFullScreen() const;
    // Full screen at the desktop's size, or back to the window it was.
    void setFullScreen(bool on);

  private:
    SdlWindow() = default;
    void handle(const SDL_Event& event);
    void updateScreenSize();
    void setIcon();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawTarget> target_;
    bool quit_ = false;
    bool fingerDown_ = false;
    long long finger_ = 0;
    std::uint64_t presented_ = 0;
    std::string scene_;  // of the frame drawn last
    std::chrono::steady_clock::time_point nextPresent_{};
};

}  // namespace engine
