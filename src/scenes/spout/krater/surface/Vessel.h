#pragma once

#include "scenes/kit/LandedVessel.h"

namespace q3::krater {

class Surface;

/// The vessel at the crater's right edge. The gnome gets out onto waypoint 2, boards from 3 and may touch
/// it from 2 to 4; the first time he gets out after a landing, the short intro plays.
class Vessel final : public LandedVessel {
public:
    Vessel(ScriptedScene& scene, Surface& surface);

    void land();
    /// Parked, with the gnome to be placed.
    void stand();
    /// As a save has him in the cockpit.
    void resumeAboard();

private:
    void onTouchedAt(int waypoint);
    void board();
    [[nodiscard]] double breathVolume() override;
    void climbOut() override;
    void stepOut() override;
    void climbIn() override;
    void startUp() override;
    void flyOff() override;

    Surface& mSurface;
};

} // namespace q3::krater
