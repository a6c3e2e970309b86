// Frame cost of the engine core: objects with updating components, routines and messages.
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/message/MessageDispatcher.h"

using namespace engine;

namespace {

struct Spinner : Component {
    void update() override { transform().rotate({0, 0, 1}); }
};

struct Waiter : Component {
    void start() override { startRoutine(loop(), "loop"); }
    // The loop has no exit, so each object keeps one routine alive for the whole run. At 1/60 s a
    // step, the 0.05 s wait spans about three steps, so the routine sleeps through more frames
    // than it resumes in.
    Routine loop() {
        for (;;) co_await WaitSeconds{0.05f};
    }
};

void BM_FrameWithObjects(benchmark::State& state) {
    World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& o = world.createObject("o" + std::to_string(i));
        o.addComponent<Spinner>();
        o.addComponent<Waiter>();
    }
    for (auto _ : state) world.step(1.0f / 60);
    // Counts objects rather than frames: with n = 100, one step adds 100 items, so the rates of
    // the three sizes compare as cost per object.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameWithObjects)->Arg(10)->Arg(100)->Arg(1000);

void BM_MessageToTenListeners(benchmark::State& state) {
    World world;
    auto& d = MessageDispatcher::get();
    int hits = 0;
    for (int i = 0; i < 10; ++i) d.listen<float>("QUESTIONOVER", [&](float) { ++hits; });
    for (auto _ : state) d.send("QUESTIONOVER", 1.0f);
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_MessageToTenListeners);

void BM_FindByName(benchmark::State& state) {
    World world;
    for (int i = 0; i < 200; ++i) world.createObject("o" + std::to_string(i));
    // Created after the 200 others, so a search in creation order would pass every other name
    // first.
    world.createObject("GameManager");
    // The pointer found is not used otherwise; DoNotOptimize keeps the compiler from discarding
    // it.
    for (auto _ : state) benchmark::DoNotOptimize(world.find("GameManager"));
}
BENCHMARK(BM_FindByName);

}  // namespace
