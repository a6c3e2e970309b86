// Whole-game figures on the real scenes: start-up to the first drawn frame of the menu, the
// frame cost of the game scene with the scripted player answering, headless questions per
// second and peak memory. The draw is the software screenshot renderer, so the figures include real
// drawing.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "platform/audio/AudioClips.h"
#include "platform/core/Config.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/headless/Screenshot.h"
#include "platform/render/Resources.h"
#include "platform/render/SceneRenderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "scenes/Scenes.h"
#include "shell/MainAppManager.h"
#include "shell/autoplay/Autoplay.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The build's assets ("assets" beside the bench folder) and a scratch data folder.
void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && engine::Config::get("assets.dir", "").empty()) {
        engine::Resources::setAssetsFolder((exe.parent_path().parent_path() / "assets").string());
    }
    engine::AudioClips::setRoot(engine::Resources::assetsFolder());
    const auto data = std::filesystem::temp_directory_path() / "lg-bench-data";
    engine::DataFolder::set(data.string());
    engine::Preferences::open(engine::DataFolder::path());
    engine::Config::set("probe.url", "http://127.0.0.1:1/");
    scenes::registerAll();
}

void BM_StartUpToFirstDrawnFrame(benchmark::State& state) {
    setUp();
    const std::string png =
        (std::filesystem::temp_directory_path() / "lg-bench-first-frame.png").string();
    for (auto _ : state) {
        engine::World world;
        world.loadSceneNow(scenes::kFirstScene);
        world.step(kFrame);
        std::string error;
        engine::Screenshot::write(world, png, error);
    }
}
BENCHMARK(BM_StartUpToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

// One frame of the game scene in a category, with the scripted player at work; the draw list is
// collected as the window's renderer does each frame.
void BM_GameSceneFrame(benchmark::State& state) {
    setUp();
    engine::World world;
    engine::Random::seed(7);
    shell::Autoplay::setEnabled(true);
    shell::MainAppManager::getOrCreate().setLevel(static_cast<int>(state.range(0)));
    world.loadSceneNow("GameScene");
    for (int i = 0; i < 120; ++i) world.step(kFrame);
    for (auto _ : state) {
        world.step(kFrame);
        benchmark::DoNotOptimize(engine::SceneRenderer::collect(world));
    }
    shell::Autoplay::setEnabled(false);
}
BENCHMARK(BM_GameSceneFrame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// Headless play: game seconds per iteration, questions answered per second of wall time.
void BM_HeadlessQuestions(benchmark::State& state) {
    setUp();
    std::int64_t questions = 0;
    for (auto _ : state) {
        engine::World world;
        engine::Random::seed(7);
        shell::Autoplay::setEnabled(true);
        shell::MainAppManager::getOrCreate().setLevel(4);
        const int before = shell::Autoplay::questions();
        world.loadSceneNow("GameScene");
        for (int i = 0; i < 60 * 120; ++i) world.step(kFrame);
        questions += shell::Autoplay::questions() - before;
    }
    shell::Autoplay::setEnabled(false);
    state.counters["questions"] =
        benchmark::Counter(static_cast<double>(questions), benchmark::Counter::kIsRate);
    // The process's peak memory so far (all benchmarks before this one included).
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_HeadlessQuestions)->Unit(benchmark::kMillisecond);

}  // namespace
