#pragma once

#include "scenes/kit/Feature.h"

namespace q3::jezero {

class Monks;
class Scenery;

/// The owl (sova) that moves between three perches, fidgets there and flies off by chance or when touched.
/// The third touch over all visits earns its achievement.
class Owl final : public Feature {
public:
    Owl(ScriptedScene& scene, Scenery& scenery);

private:
    void changeSovaState(int frame);
    void fidget(int level);
    void sovaLet();
    void touched();

    Scenery& mScenery;
    Ref<TimelineMovie> mOwl;
    Ref<TimelineMovie> mReflection;
};

} // namespace q3::jezero
