// The main loop by the real clock, with a stage that moves at every step: first shown, then minimised. The
// counters are the share of one core that each takes.

#include "engine/Engine.h"
#include "engine/MainLoop.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "platform/desktop/RealClock.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace q3 {
namespace {

constexpr int kMovers = 2000;
constexpr double kMeasuredMs = 2000;

/// The processor time that the loop takes in a stretch of real time, as a percentage.
double cpuPercent(MainLoop& loop, const Clock& clock) {
    const std::clock_t cpuBefore = std::clock();
    const double end = clock.nowMs() + kMeasuredMs;
    while (clock.nowMs() < end)
        loop.runFrame();
    const double cpuMs = double(std::clock() - cpuBefore) * 1000 / CLOCKS_PER_SEC;
    return 100 * cpuMs / kMeasuredMs;
}

void minimisedLoop(benchmark::State& state) {
    HeadlessPlatform headless;
    RealClock clock;
    const Platform& parts = headless.platform();
    Engine engine({parts.data, parts.storage, clock, parts.window, parts.gpu, parts.workers, parts.audio}, 1);
    Scope scope;
    for (int mover = 0; mover < kMovers; ++mover) {
        const auto quad = engine.stage().emplaceChild<Quad>(8, 8);
        quad->onEnterFrame(scope, [object = quad.get()](double) { object->setX(object->x() + 1); });
    }
    // As the game does when it goes to the background.
    engine.deactivated.connect(scope, [&] { engine.setPaused(true); });

    MainLoop loop(engine);
    for ([[maybe_unused]] auto _ : state) {
        state.counters["shownCpuPercent"] = cpuPercent(loop, clock);
        headless.window().post(WindowNotice::Minimized);
        state.counters["minimisedCpuPercent"] = cpuPercent(loop, clock);
    }
}
BENCHMARK(minimisedLoop)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace q3
