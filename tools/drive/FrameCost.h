#pragma once

namespace q3 {

class HeadlessGame;

/// Means per frame. The times are real ones.
struct FrameCost {
    double logicMs = 0;
    double drawListMs = 0;
    double drawCalls = 0;
    double allocations = 0;
    /// Those that no frame label's handler made.
    double allocationsOutsideLabels = 0;
};

/// Runs and draws that many frames.
FrameCost measureFrames(HeadlessGame& game, int frames);

} // namespace q3
