#pragma once

#include "scenes/kit/LandedVessel.h"

namespace q3 {
class Image;
class TimelineMovie;
} // namespace q3

namespace q3::zahrady {

class Depths;

/// The vessel beside the gardens' left edge, which wears the monks' ring once they have laid it on it.
class Vessel final : public LandedVessel {
public:
    Vessel(ScriptedScene& scene, Depths& depths, bool ceremony);

    /// Its holder goes into the main layer, where the gnome walks in front of it.
    void addTo(Container& layer);

    // The ways in which the scene finds it.
    void land();
    void park();
    void resumeAboard();

    /// The monks set it down again: the clip that they carried goes back into the holder.
    void bringBack();
    /// The ring laid on: shown with its wires, and the vessel's shadow back.
    void showRing();
    /// The shadow, which the monks' lift takes away for a while.
    void setShadowVisible(bool visible) const;

private:
    void onTouchedAt(int waypoint);

    void inflated() override;
    void seatGnome() override;
    void climbIn() override;
    void stepOut() override;
    void startUp() override;
    void leave() override;

    Depths& mDepths;
    bool mCeremony;
    Container* mLayer = nullptr;
    Ref<TimelineMovie> mRing;
    Ref<DisplayObject> mWires;
    Ref<DisplayObject> mShadow;
};

} // namespace q3::zahrady
