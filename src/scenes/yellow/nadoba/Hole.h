#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class DepthBands;
class TimelineMovie;
} // namespace q3

namespace q3::nadoba {

/// The hole (otvor) beside the filled fountain, down which the gnome climbs into its trunk (sosak) and the
/// key chamber beneath, and out of which he comes back.
class Hole final : public Feature {
public:
    Hole(ScriptedScene& scene, Container& middle, DepthBands& depths);
    ~Hole() override;

    /// He climbs out of the trunk, back from the key chamber.
    void climbOut();

private:
    void onTouched(int waypoint);
    void climbIn();
    void standUp();
    void leave();

    Container& mMiddle;
    DepthBands& mDepths;
    Ref<TimelineMovie> mClimber;
};

} // namespace q3::nadoba
