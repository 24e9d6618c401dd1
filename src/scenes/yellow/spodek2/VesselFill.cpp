/*
 * Pure rules for the periscope's view: which splash a stroke throws, how many units it adds and
 * how high the water stands.
 */
#include "scenes/yellow/spodek2/VesselFill.h"

#include <algorithm>

namespace q3::spodek2 {

namespace {

constexpr double kSplashY = 91.45;
constexpr Splash kNozzleSplash{"HubiceSplouch", kSplashY};

} // namespace

Splash splashFor(const VesselShape& vessel) {
    if (vessel.nozzle)
        return kNozzleSplash;
    if (vessel.holdsWater)
        return {"SosakSplouch", 112, 1.2};
    if (vessel.assembled)
        return {"SosakSplouchSlozena", kSplashY};
    if (vessel.shards[0] && vessel.shards[1])
        return {"SosakSplouch2", kSplashY};
    return {"SosakSplouch", kSplashY};
}

int unitsAfterStroke(int units, bool nozzle) {
    // Capped: 9 units and a stroke without the nozzle give 10, not 11.
    return std::min(units + (nozzle ? 1 : 2), kFullVessel);
}

double waterHeight(int units) {
    // From y 2 when empty to -61 at 10 units.
    return 2 - 6.3 * units;
}

} // namespace q3::spodek2
