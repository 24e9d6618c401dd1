#pragma once

#include "probe/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace q3 {

inline constexpr int kWarmUpSeconds = 3;

/// Runs the iterations, each a second of play, after a few to warm up, and counts what they allocate.
template <class PlayOneSecond>
void measureSecondsOfPlay(benchmark::State& state, PlayOneSecond playOneSecond) {
    for (int warmUp = 0; warmUp < kWarmUpSeconds; ++warmUp)
        playOneSecond();
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const AllocationCounter counter;
        playOneSecond();
        allocations += counter.count();
    }
    state.counters["allocations"] = double(allocations);
}

} // namespace q3
