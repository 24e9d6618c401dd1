/*
 * Confines a handle's y to its drag range and finds the notch there.
 */
#include "scenes/yellow/mloci/Notches.h"

#include <algorithm>
#include <cmath>

namespace q3::mloci {

double Notches::clamp(double y) const {
    return std::clamp(y, highest, lowest);
}

int Notches::notchAt(double y) const {
    // An exact multiple stays in the lower notch: a sum of 29 gives 0, 30 gives 1.
    return std::clamp(static_cast<int>(std::ceil((clamp(y) + offset) / kStep)) - 1, 0, kCount - 1);
}

} // namespace q3::mloci
