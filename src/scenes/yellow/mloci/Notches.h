#pragma once

namespace q3::mloci {

/// Where a pull handle rests for each of its notches, and which notch a dragged handle is at: 29 units a
/// notch, notch 0 at the top.
struct Notches {
    static constexpr int kCount = 12;
    static constexpr double kStep = 29;

    double top;     ///< the y of notch 0
    double highest; ///< the drag range
    double lowest;
    double offset; ///< the y at which the notch below 0 would begin

    [[nodiscard]] double restingY(int notch) const { return top + kStep * notch; }
    [[nodiscard]] double clamp(double y) const;
    [[nodiscard]] int notchAt(double y) const;
};

/// The dial angle of each notch, in degrees.
using DialTable = double[Notches::kCount];

} // namespace q3::mloci
