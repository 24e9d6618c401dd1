/*
 * Times a crowd of looping movies: loopingPack builds one timeline in memory, and loopingMovies
 * puts a number of movies made from it on the stage and steps the engine. The cost is measured
 * from 250 to 4000 movies, so that the fit against N shows whether it grows in proportion.
 */
#include "SecondsOfPlay.h"
#include "engine/display/Stage.h"
#include "support/LevelFileBuilder.h"

#include <benchmark/benchmark.h>

namespace q3 {
namespace {

constexpr int kChildren = 10;
// A round of 25 steps fills the second that one iteration plays only while kFramesPerSecond is 25
// too.
constexpr int kFrames = 25;

/// Every frame moves all children. In mid-loop one is replaced, so the pools are used twice a round.
Bytes loopingPack() {
    TimelineBuilder records;
    for (int depth = 0; depth < kChildren; ++depth)
        records.place(TimelineBuilder::kImage, 1300, depth);
    records.label(0).show();
    for (int frame = 2; frame <= kFrames; ++frame) {
        // 25 / 2 = 12, so frame 12 swaps the child at depth 0. The replacement comes before that
        // frame's moves, which then act on the new child.
        if (frame == kFrames / 2)
            records.replace(TimelineBuilder::kImage, 1301, 0);
        for (int depth = 0; depth < kChildren; ++depth)
            records.move(depth, {double(frame), double(depth)});
        records.show();
    }
    LevelFileBuilder file("Loops");
    file.atf("Atlas", solidAtf(2, 0))
        .image("Atlas", 1300, "A", {0, 0, 2, 2})
        .image("Atlas", 1301, "B", {2, 2, 2, 2});
    return file.strings({"Round"}).timeline(600, "Loop", records).file();
}

/// One iteration is a second of play: a whole round of every movie.
void loopingMovies(benchmark::State& state) {
    HeadlessPlatform headless;
    Engine engine(headless.platform(), 1);
    Assets assets;
    Scope scope;
    loadPack(headless, "Loops", {loopingPack()});
    for (int i = 0; i < state.range(0); ++i) {
        const auto movie = assets.getMovie("Loop");
        movie->onFrameLabel.set(scope, [](DisplayObject&, std::string_view) {});
        engine.stage().addChild(movie);
    }
    const auto playOneSecond = [&] {
        for (int frame = 0; frame < kFramesPerSecond; ++frame)
            engine.step();
    };
    measureSecondsOfPlay(state, playOneSecond);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(loopingMovies)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace q3
