#pragma once

namespace q3::spodek2 {

/// The water in the reservoir (nadrz), as the offset of its surface below the brim: 0 full, 36 empty. The
/// surface follows a target: the pump's strokes raise the target (the water sinks), the drain at place 2
/// lowers it (the water rises).
class ReservoirLevel {
public:
    static constexpr double kEmpty = 36;
    /// The deepest offset from which a stroke still draws water.
    static constexpr double kDeepestDraw = 28;
    static constexpr double kPerStroke = 3;
    /// Once it overflows, the overflow goes on until the surface has sunk this far.
    static constexpr double kOverflowEnds = 2.5;

    enum class Overflow { Unchanged, Starts, Ends };

    /// As the record has it; the target is where the surface stands.
    void restore(double offset);
    /// Whether the surface has anywhere to go.
    [[nodiscard]] bool moving(bool filling) const { return filling || mOffset != mTarget; }
    /// One frame; `filling` while the elbow feeds the reservoir.
    Overflow step(double seconds, bool filling);

    [[nodiscard]] bool canDraw() const { return mOffset <= kDeepestDraw; }
    void draw() { mTarget += kPerStroke; }
    /// The surface stays where it is.
    void hold() { mTarget = mOffset; }
    void setOverflowing(bool overflowing) { mOverflowing = overflowing; }

    [[nodiscard]] double offset() const { return mOffset; }
    [[nodiscard]] double target() const { return mTarget; }
    [[nodiscard]] bool overflowing() const { return mOverflowing; }

private:
    double mOffset = kEmpty;
    double mTarget = kEmpty;
    bool mOverflowing = false;
};

} // namespace q3::spodek2
