#pragma once

namespace q3::mustek {

/// The arc in which a lever moves, with evenly spaced notches. Angles are in radians; the travel runs from 0
/// at the first notch to 1 at the last.
struct LeverGate {
    /// An angle beyond an end counts as that end.
    [[nodiscard]] double travelAt(double angle) const;
    [[nodiscard]] double angleAt(double travel) const;
    /// The nearest notch, counted from 1.
    [[nodiscard]] int notchAt(double travel) const;
    [[nodiscard]] double travelOf(int notch) const;

    double firstAngle;
    double lastAngle;
    int notches;
};

inline constexpr LeverGate kColumnGate{-0.91, -2.28, 3};
inline constexpr LeverGate kHeightGate{-0.68, -2.37, 5};

} // namespace q3::mustek
