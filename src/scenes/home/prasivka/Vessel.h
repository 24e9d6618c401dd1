#pragma once

#include "scenes/kit/LandedVessel.h"

namespace q3::prasivka {

/// The giant puffball on top of the hill, and the vessel that it becomes.
class Vessel final : public LandedVessel {
public:
    Vessel(ScriptedScene& scene, Container& layer);

    /// Shows the puffball or, once it is assembled, the breathing vessel.
    void park();
    /// Comes down from space with the gnome.
    void land();
    /// Seats a gnome who was saved at the cockpit's waypoint.
    void resumeAboard();

    /// The spores that drift from the puffball.
    void addPlume();
    void removePlume();

private:
    [[nodiscard]] Placement placementOf(std::string_view clip) const override;
    /// Here a breath goes by his distance from the vessel's mouth in both directions and never falls
    /// silent, whether he walks about, sits inside or is off the stage.
    [[nodiscard]] double breathVolume() override;

    void askToGetOut() override;
    void askToTakeOff() override;
    void climbOut() override;
    void stepOut() override;
    void climbIn() override;
    void startUp() override;
    void flyOff() override;
    void leave() override;

    void onTouched(int waypoint);
    void takeOffWithoutRing();

    Container& mLayer;
    Ref<DisplayObject> mPlume;
};

} // namespace q3::prasivka
