#pragma once

#include "scenes/kit/LandedVessel.h"

namespace q3 {
class DepthBands;
} // namespace q3

namespace q3::louka {

/// The vessel by the stump's end of the meadow, which a tendril holds down until the cup has been poured on
/// it: till then every take-off ends in a struggle.
class Vessel final : public LandedVessel {
public:
    /// What lowers the breath for a while.
    enum class Hush { Ghost, Breeding };

    explicit Vessel(ScriptedScene& scene);

    /// Builds the timeline that carries the vessel and the tendril, at its place in the layer.
    void addTo(Container& layer);
    void useDepths(DepthBands& depths, int outside);

    // The ways in which the scene finds it.
    void land();
    void park();
    void resumeAboard();

    void setHushed(Hush what, bool hushed);

private:
    void onTouchedAt(int waypoint);
    void board();

    [[nodiscard]] bool heldDown() const override;
    void stepOut() override;
    void climbIn() override;
    void startUp() override;

    DepthBands* mDepths = nullptr;
    int mOutside = 0;
    double mGhostHush = 1;
    double mBreedingHush = 1;
};

} // namespace q3::louka
