#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class SoundChannel;
class TimelineMovie;
} // namespace q3

namespace q3::robot {

/// The robot's fight (souboj) with the dragon: two clips that take over the scene and lead to the lake.
class Fight final : public Feature {
public:
    Fight(ScriptedScene& scene, Container& back, Container& middle, Container& front);
    ~Fight() override;

private:
    void start();
    void showSecondPart();
    void finish();

    Container& mBack;
    Container& mMiddle;
    Container& mFront;
    Ref<TimelineMovie> mExplosion;
    Ref<SoundChannel> mMusic;
    bool mContinueBoj = false; ///< the fight is over and its music plays on into the next scene
};

} // namespace q3::robot
