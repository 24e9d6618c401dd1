#pragma once

#include "scenes/kit/LandedVessel.h"

namespace q3::mesic {

/// The vessel in the middle of the moon. The gnome gets out onto the ground at its left and boards it from
/// the spot beside it.
class Vessel final : public LandedVessel {
public:
    Vessel(ScriptedScene& scene, Container& layer);

    void land();
    /// As the save has him: in the cockpit, or on the ground.
    void resume();
    /// The landing is over: the gnome sits in the cockpit.
    [[nodiscard]] bool down() const { return mDown; }
    /// Puts the gnome into the layer, just above the vessel.
    void putGnomeBesideVessel() const;

private:
    void onTouchedAt(int waypoint);
    void board();
    void getOut();
    void inflated() override;
    void stepOut() override;
    void climbIn() override;
    void startUp() override;
    void leave() override;

    Ref<Container> mLayer;
    bool mDown = true;
};

} // namespace q3::mesic
