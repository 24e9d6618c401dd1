/*
 * Runs the game frame by frame, timing its logic and its drawing apart, and divides the totals by
 * the number of frames.
 */
#include "drive/FrameCost.h"

#include "drive/HeadlessGame.h"
#include "probe/AllocationCounter.h"

#include <chrono>

namespace q3 {

// Zero or fewer frames give a cost of zeros, which also avoids dividing by zero.
FrameCost measureFrames(HeadlessGame& game, int frames) {
    if (frames <= 0)
        return {};
    using Steady = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> logic{};
    std::chrono::duration<double, std::milli> drawList{};
    // A reference, so that the count read after the loop includes the new frames, while
    // `earlierCalls` keeps the old value to subtract.
    const GpuStats& stats = game.machine().gpu().stats();
    const std::int64_t earlierCalls = stats.drawCalls;
    const AllocationCounter allocations;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Steady::now();
        game.advance();
        // One reading ends the logic's time and starts the drawing's, so nothing falls between the
        // two.
        const auto middle = Steady::now();
        game.draw();
        logic += middle - start;
        drawList += Steady::now() - middle;
    }
    return {.logicMs = logic.count() / frames,
            .drawListMs = drawList.count() / frames,
            .drawCalls = static_cast<double>(stats.drawCalls - earlierCalls) / frames,
            .allocations = static_cast<double>(allocations.count()) / frames,
            .allocationsOutsideLabels = static_cast<double>(allocations.countOutsideLabels()) / frames};
}

} // namespace q3
