#include "scenes/yellow/nadoba/Hiss.h"

#include <algorithm>

namespace q3::nadoba {

namespace {

constexpr double kSilentAt = 800;
/// A seated nozzle turns the plume into a weaker one.
constexpr double kThroughNozzle = 0.35;

} // namespace

double Hiss::volume(std::optional<double> distance, bool nozzleOn) {
    if (distance)
        mNearness = std::max(1 - *distance / kSilentAt, kFloor);
    return nozzleOn ? kThroughNozzle * mNearness : mNearness;
}

} // namespace q3::nadoba
