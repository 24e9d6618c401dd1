#pragma once

#include "scenes/kit/LandedVessel.h"

namespace q3 {
class DepthBands;
} // namespace q3

namespace q3::nadoba {

/// The vessel at the top right of the landing site.
class Vessel final : public LandedVessel {
public:
    Vessel(ScriptedScene& scene, Container& middle, DepthBands& depths);

    void land();
    void park() { replacePrasivkaAnim("UfoDycha"); }
    /// A game saved aboard goes on aboard.
    void resumeAboard();

private:
    void onTouchedAt(int waypoint);
    void askToGetOut() override;
    void getOutByTouch();
    void board();
    void stepOut() override;
    void flyOff() override;
    void leave() override;
    [[nodiscard]] Placement placementOf(std::string_view clip) const override;

    DepthBands& mDepths;
};

} // namespace q3::nadoba
