#include "drive/FrameCost.h"
#include "engine/Engine.h"
#include "support/Visits.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace q3 {
namespace {

constexpr double kSecondsToSettle = 40;
constexpr int kMeasuredFrames = 3600;

/// Shares of frames, in per cent.
struct AllocatingFrames {
    double any = 0;
    double outsideLabels = 0;
};

/// The mean hides that allocations come in bursts: a label's handler, a sound's start, the idle autosave.
AllocatingFrames framesThatAllocate(Player& player) {
    AllocatingFrames frames;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        const FrameCost cost = measureFrames(player.game(), 1);
        frames.any += cost.allocations > 0;
        frames.outsideLabels += cost.allocationsOutsideLabels > 0;
    }
    frames.any *= 100.0 / kMeasuredFrames;
    frames.outsideLabels *= 100.0 / kMeasuredFrames;
    return frames;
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
    const AllocatingFrames allocating = framesThatAllocate(player);
    state.counters["allocatingPercent"] = allocating.any;
    state.counters["outsideLabelsPercent"] = allocating.outsideLabels;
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
