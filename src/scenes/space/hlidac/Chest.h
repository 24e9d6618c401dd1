#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::hlidac {

class Monk;
class Story;

/// The chest (truhla): its lid (poklop) stays shut until the monk has been given the seed.
class Chest final : public Feature {
public:
    Chest(ScriptedScene& scene, Monk& monk, Story& story);
    ~Chest() override;

    /// A game saved between the hand-over and its achievement plays the ending again.
    void resume();

private:
    void tryLid(int waypoint);
    bool offerSeed(const Drop& drop);
    void handOver();

    Monk& mMonk;
    Story& mStory;
    Ref<TimelineMovie> mLid;
};

} // namespace q3::hlidac
