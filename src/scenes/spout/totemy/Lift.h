#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class DepthBands;
} // namespace q3

namespace q3::totemy {

/// The lift (vytah) down to the devils' cave: a platform (plosina) that hangs from the tower at the left and
/// shows only while the three totems stand at their right heights. The gnome steps onto it from the ledge,
/// it jolts under him, and when he stands on it, it carries him down; from the devils' cave it brings him
/// back up. On the platform he rides in one of its two holders, which each of its frames places anew.
class Lift final : public Feature {
public:
    /// The platform's frames.
    enum Frame : int { kResting = 1, kJolt = 2, kDescent = 3, kAscent = 4 };

    /// `depths` has the gnome's front and back places on the ground.
    Lift(ScriptedScene& scene, DepthBands& depths);

    /// The platform, at the layer's origin; shown by the heights that the totems have now.
    TimelineMovie& build(Container& layer);
    [[nodiscard]] TimelineMovie& platform() const { return *mPlatform; }
    [[nodiscard]] bool shown() const;

    /// From the devils' cave: he rides up on the platform.
    void arriveFromBelow();
    /// After a load that has him on the platform: he stands on it at rest.
    void standOnPlatform();

private:
    enum class Holder { Standing, Stepping };

    void addWalkLabels();
    void addPlatformLabels();
    /// A tap toward the platform while it is not there: he goes to the edge, and at the edge he looks over
    /// it or shakes his head.
    bool refuseWalkOnto(int waypoint);

    void jolt();
    void joltEnded();
    void descend();
    void ascended();
    /// Shows that frame of the platform, and puts him into the holder of that kind that it places.
    void rideInto(Frame frame, Holder holder, TimelineMovie::Jump jump = TimelineMovie::Jump::IfElsewhere);
    [[nodiscard]] bool isIn(Holder holder) const;
    [[nodiscard]] Container& holder(Holder holder) const;
    static void setMetalSteps();

    DepthBands& mDepths;
    Ref<TimelineMovie> mPlatform;
    /// The latest holders that the platform placed.
    Ref<Container> mStanding;
    Ref<Container> mStepping;
    /// While a load puts him on the platform, which is no arrival.
    bool mResuming = false;
};

} // namespace q3::totemy
