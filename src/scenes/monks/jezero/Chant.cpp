/*
 * Plain arithmetic with no state of its own: the caller keeps the level between calls.
 */
#include "scenes/monks/jezero/Chant.h"

#include <algorithm>
#include <cmath>

namespace q3::jezero {

namespace {

constexpr double kSteps = 20;
constexpr double kHundredths = 100;

} // namespace

double Chant::target(double distance, double radius, double factor) {
    return (1 - std::min(distance / radius, 1.0)) * factor;
}

double Chant::step(double current, double target) {
    // A level of 0.09 heading for 0 gives 0.0855, which rounds back to 0.09.
    const double next = current + (target - current) / kSteps;
    return std::floor(next * kHundredths + 0.5) / kHundredths;
}

} // namespace q3::jezero
