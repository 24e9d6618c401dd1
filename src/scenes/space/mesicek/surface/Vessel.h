#pragma once

#include "scenes/kit/LandedVessel.h"

namespace q3::mesicek {

/// The vessel on top of the moon. It makes no exhaust here, and the picture fades while it is still starting.
class Vessel final : public LandedVessel {
public:
    explicit Vessel(ScriptedScene& scene);

    // The ways in which the surface finds it.
    void land();
    void stand() { replacePrasivkaAnim("UfoDycha"); }
    void resumeAboard();
    /// The map has sent it back without its having left.
    void returnFromMap();

private:
    void onTouchedAt(int waypoint);
    void getOutByTouch();
    void board();

    void askToGetOut() override;
    void seatGnome() override;
    void stepOut() override;
    void climbIn() override;
    void startUp() override;
    void flyOff() override {}
    void leave() override;
};

} // namespace q3::mesicek
