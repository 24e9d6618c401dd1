#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
}

namespace q3::zahrady {

class Garden;
class Organ;

/// The pumpkin (dyne) in its bed at waypoint 10: a seedling that a long note with water grows, and once the
/// anteater has asked for one, the boat on which the gnome rides down to the lake.
class Pumpkin final : public Feature {
public:
    Pumpkin(ScriptedScene& scene, Garden& garden, Organ& organ);

    /// On entry: the bed as it was left.
    void resume() const;
    /// Leaving for the lake during a tune: its effect on the pumpkin counts as if it had ended, and the
    /// pump's water is lost.
    void settleBeforeLeaving() const;

private:
    void tapped();
    void ride();
    void switchToRideMusic();
    void offLikeABoat();

    Garden& mGarden;
    Organ& mOrgan;
    Ref<TimelineMovie> mClip;
    TaskHandle mRideMusic;
};

} // namespace q3::zahrady
