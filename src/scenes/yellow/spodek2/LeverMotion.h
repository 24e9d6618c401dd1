#pragma once

#include "engine/core/Geometry.h"

namespace q3::spodek2 {

/// What one frame of a worked lever brings.
struct LeverStep {
    /// By how much the lever turns, in radians.
    double turn = 0;
    /// Pushed down past the stroke point after it was lifted: the pump draws.
    bool stroke = false;
    /// Lifted high enough for the next stroke.
    bool primed = false;
    /// The flap clicks on the way up, and on the way down at the bottom.
    bool upperClick = false;
    bool lowerClick = false;
};

/// The pump's lever (paka) under the finger. It follows its target angle by a tenth of the way a frame, at
/// most `kMostTurn`; a stroke needs it lifted above the priming angle and then pushed below the stroke angle.
/// Angles are in radians, within [0, 2π); larger ones point the handle further down.
class LeverMotion {
public:
    static constexpr double kHighest = 4.4288;
    static constexpr double kLowest = 5.968;
    static constexpr double kPrimed = 4.98;
    static constexpr double kStroke = 5.45;
    static constexpr double kMostTurn = 0.07;

    /// A finger takes the lever where it stands now (its display rotation).
    void grab(double rotation);
    /// The finger is at this point of the middle layer.
    void aimAt(Point finger);
    [[nodiscard]] LeverStep step();

    [[nodiscard]] double angle() const { return mAngle; }
    [[nodiscard]] double target() const { return mTarget; }

private:
    double mTarget = 0;
    double mAngle = 0;
    bool mPrimed = false;
    /// The flap is down and will click on the way up, and then at the bottom.
    bool mFlapDown = false;
    bool mFlapUp = false;
};

} // namespace q3::spodek2
