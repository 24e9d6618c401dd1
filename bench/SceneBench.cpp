#include "drive/FrameCost.h"
#include "engine/Engine.h"
#include "support/Visits.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace q3 {
namespace {

constexpr double kSecondsToSettle = 40;
constexpr int kMeasuredFrames = 3600;

/// The mean hides that allocations come in bursts: a label's handler, a sound's start, the idle autosave.
double percentOfFramesThatAllocate(Player& player) {
    int allocating = 0;
    for (int frame = 0; frame < kMeasuredFrames; ++frame)
        allocating += measureFrames(player.game(), 1).allocations > 0;
    return 100.0 * allocating / kMeasuredFrames;
}

/// A minute of an idle scene. `framePercent` is logic plus draw list as a share of a frame at 60 Hz.
void idleScene(benchmark::State& state, const Visit& visit) {
    Player player;
    player.start();
    const auto before = std::chrono::steady_clock::now();
    visit.begin(player);
    const std::chrono::duration<double, std::milli> loading = std::chrono::steady_clock::now() - before;
    player.wait(kSecondsToSettle);

    FrameCost cost;
    for ([[maybe_unused]] auto iteration : state)
        cost = measureFrames(player.game(), kMeasuredFrames);
    state.counters["framePercent"] = (cost.logicMs + cost.drawListMs) / (kFrameSeconds * 10);
    state.counters["drawCalls"] = cost.drawCalls;
    state.counters["allocations"] = cost.allocations;
    state.counters["allocatingPercent"] = percentOfFramesThatAllocate(player);
    state.counters["loadMs"] = loading.count();
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Visit& visit : visits())
        benchmark::RegisterBenchmark(("idleScene/" + std::string(visit.name)).c_str(), idleScene, visit)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace q3
