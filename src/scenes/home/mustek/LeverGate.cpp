/*
 * Converts between angle, travel and notch by linear steps; a gate needs at least two notches,
 * since travelOf() divides by one less.
 */
#include "scenes/home/mustek/LeverGate.h"

#include <algorithm>
#include <cmath>

namespace q3::mustek {

double LeverGate::travelAt(double angle) const {
    // Falling angles work too: in kColumnGate, -1.595 gives -0.685 / -1.37 = 0.5.
    return std::clamp((angle - firstAngle) / (lastAngle - firstAngle), 0.0, 1.0);
}

double LeverGate::angleAt(double travel) const {
    return std::lerp(firstAngle, lastAngle, travel);
}

int LeverGate::notchAt(double travel) const {
    // With 5 notches, travel 0.6 gives 1 + lround(2.4) = 3.
    return 1 + static_cast<int>(std::lround(travel * (notches - 1)));
}

double LeverGate::travelOf(int notch) const {
    return (notch - 1.0) / (notches - 1);
}

} // namespace q3::mustek
