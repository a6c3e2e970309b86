/*
 * Opens the window with its renderer and draw target, then serves a loop in which pumpEvents()
 * turns SDL events into pointer, text field and screen size calls, and drawFrame() renders the
 * world and paces its showing. Mouse and finger positions are scaled with the size held by Screen,
 * so useScreenSize() belongs between open() and the first pumpEvents(). Size events and
 * full-screen switches refresh that size through updateScreenSize().
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/PointerInput.h"
#include "platform/input/Screen.h"
#include "platform/render/DrawnPictures.h"
#include "platform/render/Resources.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/UiInputField.h"
#include "platform/render/sdl/PictureFile.h"
#include "platform/render/sdl/SdlDrawTarget.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// At most 60 frames a second, whether or not presenting waits for the display.
constexpr SteadyClock::duration kFrameInterval =
    std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / 60.0));

// Both sides above 0 make this area count; the initial 0 x 0 leaves the choice to the display.
std::pair<int, int>& testArea() {
    static std::pair<int, int> area{0, 0};
    return area;
}

// The area a window opened now has to fit into; false when it is not known.
bool usableArea(SDL_Rect& area) {
    if (const auto [w, h] = testArea(); w > 0 && h > 0) {
        area = SDL_Rect{0, 0, w, h};
        return true;
    }
    // Needs the video subsystem running, so open() starts that before it asks for the area.
    return SDL_GetDisplayUsableBounds(0, &area) == 0;
}

}  // namespace

void SdlWindow::setUsableAreaForTest(int width, int height) {
    // Read only while open() fits the window, so a window already open keeps its size.
    testArea() = {width, height};
}

void SdlWindow::setHints() {
    // Once: setting a hint again frees its old text, which another thread may be reading.
    static std::once_flag once;
    std::call_once(once, [] {
        // One pointer: touches are handled as fingers, never doubled as mouse events or back.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // SDL's software renderer draws a frame of this game well within its budget, starts in a
        // fraction of the time a GL context takes and needs no GPU driver in memory. The window's
        // surface is then plain shared memory, not a texture of another, accelerated renderer.
        // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment still choose.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    });
}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height,
                                           bool fullScreen, std::string& error) {
    setHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // From here on an early return destroys `w`, and its destructor skips the parts still null and
    // gives back the video subsystem. The return above comes before `w` exists, as a failed start
    // has nothing to give back.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (SDL_Rect usable{}; !fullScreen && usableArea(usable)) {
        std::tie(width, height) = fitToArea(width, height, usable.w, usable.h);
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN |
                         (fullScreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : Uint32{0});
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, flags);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->setIcon();
    // Index -1 leaves the choice of driver to SDL, which lets the render driver hint take effect;
    // a fixed index would bypass it.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
        Log::write(std::string("window: renderer ") + info.name);
    }
    SDL_Surface* surface = SDL_GetWindowSurface(w->window_);
    w->target_ = std::make_unique<SdlDrawTarget>(
        w->renderer_, surface ? surface->format->format : Uint32{SDL_PIXELFORMAT_UNKNOWN});
    // handle() types into the focused field from SDL_TEXTINPUT events alone, not from key codes,
    // so text input has to be on.
    SDL_StartTextInput();
    return w;
}

std::pair<int, int> SdlWindow::fitToArea(int width, int height, int areaWidth, int areaHeight) {
    if (areaWidth <= 0 || areaHeight <= 0 || width <= 0 || height <= 0) return {width, height};
    if (width <= areaWidth && height <= areaHeight) return {width, height};
    // The tighter side decides: 1280 x 800 into 1024 x 600 gives ratios 0.8 and 0.75, so the
    // result is 960 x 600.
    const double scale =
        std::min(static_cast<double>(areaWidth) / width, static_cast<double>(areaHeight) / height);
    // The cast rounds down, which keeps the result inside the area; the floor of 1 stops a very
    // thin window from shrinking to 0, as 2000 x 1 into 1000 x 500 would.
    return {std::max(1, static_cast<int>(width * scale)),
            std::max(1, static_cast<int>(height * scale))};
}

SdlWindow::~SdlWindow() {
    // The target was built on the renderer, so it goes while the renderer still exists.
    target_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // SDL counts the starts of a subsystem; this takes back the one made in open().
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::setIcon() {
    const std::string path = Resources::path(std::string("pictures/") + kIconPicture + ".png");
    std::string why;
    std::optional<RgbaImage> image = PictureFile::read(path, why);
    if (!image) {
        Log::write("window: icon missing: " + path + " (" + why + ")");
        return;
    }
    // The surface borrows the pixels of `image` without copying them, so `image` has to outlive
    // it. A row is 4 bytes a pixel: 64 pixels make a pitch of 256.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, 32,
                                           image->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) {
        Log::write(std::string("window: icon not set: ") + SDL_GetError());
        return;
    }
    // The window system keeps its own copy of the pixels.
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

bool SdlWindow::isFullScreen() const {
    // The desktop flag includes the plain full-screen bit, so either kind of full screen counts.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::setFullScreen(bool on) {
    if (on == isFullScreen()) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::write(std::string("window: full screen not changed: ") + SDL_GetError());
        return;
    }
    // The size-changed event follows too; the screen takes the new size before the next frame.
    updateScreenSize();
}

void SdlWindow::useScreenSize() {
    updateScreenSize();
}

void SdlWindow::updateScreenSize() {
    int w = 0;
    int h = 0;
    // Asks for the renderer's pixels, not the window's size, which can be smaller on a
    // high-density display. On failure Screen keeps its former size.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) Screen::setSize(w, h);
}

// The queue is emptied even after a close request, and quit_ is never cleared, so later calls
// return false too.
bool SdlWindow::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    return !quit_;
}

void SdlWindow::handle(const SDL_Event& e) {
    // Window coordinates to renderer pixels (they differ on high-density displays).
    int ww = 1;
    int wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // With 1600 pixels across a window 800 wide, sx is 2 and a mouse at x 100 lands on 200. A
    // width of 0 is divided as 1.
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(ww > 0 ? ww : 1);
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(wh > 0 ? wh : 1);
    PointerInput& pointer = PointerInput::get();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreenSize();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A mouse event SDL makes from a touch carries SDL_TOUCH_MOUSEID; the finger cases
            // below report that touch already, and it would press twice.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                pointer.press(
                    {static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy});
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                pointer.moveTo(
                    {static_cast<float>(e.motion.x) * sx, static_cast<float>(e.motion.y) * sy});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                pointer.release(
                    {static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy});
            }
            break;
        case SDL_FINGERDOWN:
            // The first finger owns the pointer until it lifts; another finger's events are
            // dropped, so it can neither move nor end the press.
            if (!fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                // Finger positions are fractions of the window, so they take the Screen size
                // directly and not sx or sy: 0.5 of 1280 is 640.
                pointer.press({e.tfinger.x * static_cast<float>(Screen::width()),
                               e.tfinger.y * static_cast<float>(Screen::height())});
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                pointer.moveTo({e.tfinger.x * static_cast<float>(Screen::width()),
                                e.tfinger.y * static_cast<float>(Screen::height())});
            }
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                pointer.release({e.tfinger.x * static_cast<float>(Screen::width()),
                                 e.tfinger.y * static_cast<float>(Screen::height())});
            }
            break;
        case SDL_TEXTINPUT:
            UiInputField::typeText(e.text.text);
            break;
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    UiInputField::backspace();
                    break;
                case SDLK_RETURN:
                case SDLK_RETURN2:
                case SDLK_KP_ENTER:
                    if (!e.key.repeat) UiInputField::submit();
                    break;
                case SDLK_F11:
                    // Without the repeat check a held F11 would keep switching back and forth.
                    if (!e.key.repeat) setFullScreen(!isFullScreen());
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void SdlWindow::drawFrame(World& world) {
    // A new scene is known by its name alone; loading one of the same name again lets no textures
    // go.
    if (world.sceneName() != scene_) {
        scene_ = world.sceneName();
        // With nothing cached, as before the first frame, the list of drawn pictures need not be
        // built.
        if (target_->cachedTextureCount() > 0) {
            const DrawnPictures drawn(world);
            target_->keepOnly([&drawn](std::uint64_t id) { return drawn.has(id); });
        }
    }
    SceneRenderer::render(world, *target_);
    // Frames are shown on a fixed schedule; a frame that came late starts the schedule afresh
    // rather than drawing the missed ones in a burst.
    const auto now = SteadyClock::now();
    // The interval is about 16.7 ms. A frame 5 ms late is shown at once and the next keeps its
    // planned time, about 11.7 ms away; one 20 ms late makes now the new start.
    if (presented_ == 0 || now - nextPresent_ > kFrameInterval) {
        nextPresent_ = now;
    } else {
        std::this_thread::sleep_until(nextPresent_);
    }
    // Counted from the planned time, not from when the sleep ended, so small oversleeps do not add
    // up.
    nextPresent_ += kFrameInterval;
    SDL_RenderPresent(renderer_);
    if (presented_++ == 0) {
        const auto at = std::chrono::duration_cast<std::chrono::nanoseconds>(
            SteadyClock::now().time_since_epoch());
        Log::write("window: first frame presented at " + std::to_string(at.count()) +
                   " ns (monotonic)");
    }
}

}  // namespace engine
