#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
}

namespace q3::zahrady {

class Vessel;

/// The mouse (mys) in its hole by waypoint 13: it peeks out now and then, sings its tune to the gnome who
/// listens with the flute, comes out to dance when the organ plays that tune, and dances in the ceremony.
class Mouse final : public Feature {
public:
    Mouse(ScriptedScene& scene, Vessel& vessel, bool ceremony);

    /// Its ripple goes into the layer that holds the hole.
    void useLayer(Container& layer) { mLayer = &layer; }
    /// The organ has played its tune.
    void comeOut() const;

private:
    void offerSpot() const;
    void withdrawSpot() const;
    [[nodiscard]] bool takeFlute(const Drop& drop) const;
    void listen(int waypoint);
    void songOver();
    void keepTime(TimelineMovie& dance) const;

    Vessel& mVessel;
    bool mCeremony;
    Container* mLayer = nullptr;
    Ref<TimelineMovie> mClip;
};

} // namespace q3::zahrady
