// learning-game: command line, backend choice and the frame loop.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/ConfigRules.h"
#include "app/Options.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/core/Clock.h"
#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/headless/Screenshot.h"
#include "platform/input/Screen.h"
#include "platform/render/DrawnPictures.h"
#include "platform/render/Resources.h"
#include "platform/render/sdl/TtfFonts.h"
#include "platform/sdl/LibraryNoise.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/web/HttpClient.h"
#include "platform/web/HttpPumpSystem.h"
#include "platform/web/LinkOpener.h"
#include "scenes/Scenes.h"
#include "shell/MainAppManager.h"
#include "shell/autoplay/Autoplay.h"
#include "shell/autoplay/MenuTour.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) {
    g_stop = 1;
}

constexpr float kFrameSeconds = 1.0f / 60.0f;
// A frame never advances the game by more than this, however long the machine stalled.
constexpr float kMaxFrameSeconds = 0.1f;

// One line on stderr; returns `status` (a warning passes 0 and plays on).
int fail(int status, const std::string& message) {
    std::fprintf(stderr, "learning-game: %s\n", message.c_str());
    return status;
}

bool writeScreenshot(engine::World& world, const std::string& path) {
    std::string error;
    // At the screen's size: the window's, or the reference frame's headless.
    if (engine::Screenshot::write(world, path, error, engine::Screen::width(),
                                  engine::Screen::height())) {
        return true;
    }
    fail(1, "cannot write screenshot " + path + ": " + error);
    return false;
}

// What the first scene could not load while it was built and ran its first frame: a picture or
// clip it asked for, or the font. The first such log line, or "".
class FirstSceneWatch {
  public:
    std::string problem() const {
        for (const std::string& line : capture_.lines()) {
            for (std::string_view prefix :
                 {"picture missing: ", "picture damaged: ", "audio clip ", "text: font missing"}) {
                if (line.rfind(prefix, 0) == 0) return line;
            }
        }
        return "";
    }

  private:
    engine::LogCapture capture_;
};

// Pictures are released with the scene that drew them, and memory freed in between goes back to
// the system: after the first frame (the start-up's scratch buffers), after each scene change and
// every five seconds of play (decoded clips and pictures come and go).
class MemoryKeeper {
  public:
    explicit MemoryKeeper(const engine::World& world) : scene_(world.sceneName()) {}
    void afterStep(const engine::World& world) {
        const double now = world.clock().time();
        if (world.sceneName() != scene_) {
            scene_ = world.sceneName();
            engine::Resources::releaseUnused();
            trim(now);
        } else if (now - lastTrim_ >= kTrimSeconds) {
            trim(now);
        }
    }

  private:
    static constexpr double kTrimSeconds = 5;
    void trim(double now) {
        malloc_trim(0);
        lastTrim_ = now;
    }

    std::string scene_;
    double lastTrim_ = -kTrimSeconds;
};

// Headless: 60 frames per game second, as fast as the machine allows.
void runHeadless(engine::World& world, const app::Options& options) {
    const long frames =
        options.seconds ? static_cast<long>(*options.seconds / kFrameSeconds + 0.5) : -1;
    MemoryKeeper memory(world);
    for (long f = 1; (frames < 0 || f < frames) && !g_stop; ++f) {
        world.step(kFrameSeconds);
        memory.afterStep(world);
    }
}

// Windowed: the real clock's frame time (capped), drawn after each step, until the window is
// closed or the game time given by --seconds has passed. The first frame is drawn already.
void runWindowed(engine::World& world, engine::SdlWindow& window, const app::Options& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    MemoryKeeper memory(world);
    while (!g_stop && !(options.seconds && world.clock().time() >= *options.seconds)) {
        if (!window.pumpEvents()) break;
        const auto now = Clock::now();
        const float dt =
            std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameSeconds);
        last = now;
        world.step(dt);
        memory.afterStep(world);
        window.drawFrame(world);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures are decoded into large buffers that are freed again (once their texture is made,
    // or with their scene). A fixed threshold keeps such buffers in their own mappings, so that
    // freeing one gives its memory back; glibc would otherwise raise the threshold after the
    // first such free and keep later ones in the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The game families first: their categories are among those --category takes. What their
    // registration logs (a refused row) is held until --log is known.
    std::vector<std::string> registrationLog;
    {
        const engine::LogCapture capture;
        scenes::registerAll();
        registrationLog = capture.lines();
    }
    std::string error;
    auto options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        if (!error.empty()) return fail(2, error + " (see --help)");
        std::fputs(app::usage(), stdout);
        return 0;
    }
    if (options->listCategories) {
        std::fputs(app::categoryList().c_str(), stdout);
        return 0;
    }
    engine::Log::setEcho(options->log);
    if (options->log) {
        for (const std::string& line : registrationLog) std::fprintf(stderr, "%s\n", line.c_str());
    }
    engine::LibraryNoise::routeToLog();
    if (options->configFile && !engine::Config::loadFile(*options->configFile, error)) {
        return fail(2, error);
    }
    if (const std::string refused = app::checkConfigValues(); !refused.empty()) {
        return fail(2, refused);
    }
    if (options->assetsDir) engine::Resources::setAssetsFolder(*options->assetsDir);
    {
        std::error_code ec;
        const std::string assets = engine::Resources::assetsFolder();
        if (!std::filesystem::is_directory(assets, ec)) {
            return fail(1, "the assets folder " + assets + " does not exist (see --assets)");
        }
    }
    if (!engine::TtfFonts::check(error)) return fail(1, error);
    engine::AudioClips::setRoot(engine::Resources::assetsFolder());
    if (options->dataDir) engine::DataFolder::set(*options->dataDir);
    const std::string dataFolder = engine::DataFolder::path();
    // A folder that cannot keep the saves is said: a folder asked for is refused, the default
    // one is played without keeping anything (the music switch and the stickers are lost).
    const bool keepsFiles = engine::DataFolder::canKeepFiles(dataFolder, error);
    if (!keepsFiles) {
        if (options->dataDir) {
            return fail(2,
                        "--data-dir " + *options->dataDir + " cannot keep the saves: it " + error);
        }
        fail(0, "the data folder " + dataFolder + " " + error +
                    ", so nothing will be kept (see --data-dir)");
        // That line says it for every save of the run.
        engine::AtomicFile::holdFailureNotice();
    }
    // From here on an interrupt ends the game at the top of the frame loop, through the same
    // clean way out as the end of play, even when it comes while the first scene is built.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // One game per data folder: a second one would lose the first one's saves, so a folder that
    // keeps files and cannot be locked is not played. A folder that keeps nothing has nothing
    // to lose.
    switch (engine::DataFolder::lock(dataFolder, error)) {
        case engine::DataFolder::LockResult::Locked:
            engine::DataFolder::clearTemporaries(dataFolder);
            break;
        case engine::DataFolder::LockResult::InUse:
            return fail(1, "the data folder " + dataFolder + " is in use by another game");
        case engine::DataFolder::LockResult::Failed:
            if (keepsFiles) return fail(1, "the data folder cannot be locked: " + error);
            engine::Log::write("data folder not locked: " + error);
            break;
    }
    engine::Preferences::open(dataFolder);

    engine::World world;
    // Every way out of main, an early one too, lets go of the web client and waits for a
    // libcurl load still running on its thread (the world's requests go after it, with nothing
    // left to free), and closes the fonts once the window has gone.
    struct Shutdown {
        ~Shutdown() {
            engine::HttpClient::shutdown();
            engine::TtfFonts::shutdown();
        }
    } shutdown;
    if (options->seed) {
        // A seeded run is repeatable: reseeding reads a tick count that follows the game clock.
        const unsigned seed = *options->seed;
        engine::Random::seed(seed);
        engine::TickClock::setSource([&world, seed] {
            return static_cast<std::int64_t>(seed) * 10'000'000 +
                   static_cast<std::int64_t>(world.clock().time() * 10'000'000.0);
        });
    }

    world.system<engine::HttpPumpSystem>();

    // The mixer is chosen before the first scene is built: the SDL mixer when a window is opened
    // (its sound device opens once the first frame is shown; without a device the game plays on
    // silently), the recording mixer with --headless. Links leave the app only from a real
    // window; headless runs log them instead.
    if (!options->headless) {
        engine::Audio::prepareSdl();
        engine::LinkOpener::setDesktopEnabled(true);
    } else {
        engine::Audio::useHeadless();
        // Nobody reads what a headless run played; a soak of thousands of questions must not
        // keep it.
        engine::HeadlessMixer::get().setRecording(false);
    }

    shell::Autoplay::setEnabled(options->autoplay);
    if (options->category) shell::MainAppManager::getOrCreate().setLevel(*options->category);
    const std::string first = options->scene.value_or(scenes::kFirstScene);
    // Started at the menu, the scripted player walks the menus as a child does.
    if (options->autoplay && !options->scene) shell::MenuTour::start(world);

    std::unique_ptr<engine::SdlWindow> window;
    {
        // The first scene is built and runs its first frame; whatever it could not load stops
        // the start, so a broken installation never starts a game without text or pictures.
        FirstSceneWatch watch;
        bool built = false;
        if (options->headless) {
            // Headless runs keep the 1024 x 768 reference screen and never start SDL video.
            built = world.loadSceneNow(first);
            if (built) {
                engine::Resources::readPending();
                world.step(kFrameSeconds);
            }
        } else {
            // The scene is built for the 1024 x 768 the window asks for while the window opens
            // (most of that is waiting for the display), and the pictures its first frame draws
            // are read; nothing else touches the world meanwhile. A window of another size
            // relayouts when its size is taken over.
            engine::SdlWindow::setHints();
            auto building = std::async(std::launch::async, [&world, &first] {
                const bool ok = world.loadSceneNow(first);
                if (ok) {
                    const engine::DrawnPictures drawn(world);
                    engine::Resources::readPending(
                        [&drawn](const engine::Sprite& sprite) { return drawn.has(sprite); });
                }
                return ok;
            });
            window = engine::SdlWindow::open(
                engine::Config::get("app.productName", "Learning Game"),
                engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight,
                options->fullScreen, error);
            built = building.get();
            if (!window) return fail(1, "cannot open the window: " + error + " (try --headless)");
            window->useScreenSize();
            if (built) {
                world.step(kFrameSeconds);
                window->drawFrame(world);
                engine::Audio::openSdlDevice();
                // The rest of the scene's pictures are checked once the first frame is shown;
                // those drawn are held by their textures now, and the others let go of their
                // pixels until they are drawn.
                engine::Resources::readPending();
            }
        }
        if (!built) return fail(2, "unknown scene " + first);
        if (const std::string problem = watch.problem(); !problem.empty()) {
            return fail(1, "the " + first + " scene cannot start: " + problem);
        }
    }

    if (window) {
        runWindowed(world, *window, *options);
    } else {
        runHeadless(world, *options);
    }

    bool ok = true;
    if (options->screenshot) ok = writeScreenshot(world, *options->screenshot);
    world.quit();
    if (options->autoplay) std::printf("%s\n", shell::Autoplay::summary().c_str());
    engine::Audio::shutdown();
    window.reset();
    return ok ? 0 : 1;
}
