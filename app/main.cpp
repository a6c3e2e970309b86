// learning-game: command line, backend choice and the frame loop.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "platform/core/Clock.h"
#include "platform/core/Config.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "scenes/Scenes.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fputs(error.empty() ? "" : (error + "\n").c_str(), stderr);
        std::fputs(app::usage(), error.empty() ? stdout : stderr);
        return error.empty() ? 0 : 2;
    }
    engine::Log::setEcho(options->log);
    if (options->configFile && !engine::Config::loadFile(*options->configFile)) {
        std::fprintf(stderr, "cannot read config file %s\n", options->configFile->c_str());
        return 2;
    }

    engine::World world;
    if (options->seed) {
        // A seeded run is repeatable: reseeding reads a tick count that follows the game clock.
        const unsigned seed = *options->seed;
        engine::Random::seed(seed);
        engine::TickClock::setSource([&world, seed] {
            return static_cast<std::int64_t>(seed) * 10'000'000 +
                   static_cast<std::int64_t>(world.clock().time() * 10'000'000.0);
        });
    }

    scenes::registerAll();
    const std::string first = options->scene.value_or(scenes::kFirstScene);
    if (!world.loadSceneNow(first)) {
        std::fprintf(stderr, "unknown scene %s\n", first.c_str());
        return 2;
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    const long frames =
        options->seconds ? static_cast<long>(*options->seconds / kFrameSeconds + 0.5) : -1;
    for (long f = 0; (frames < 0 || f < frames) && !g_stop; ++f) {
        world.step(kFrameSeconds);
    }
    world.quit();
    return 0;
}
