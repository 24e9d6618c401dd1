#pragma once

#include "scenes/kit/Feature.h"

namespace q3::jezero {

class LakeMusic;
class Scenery;

/// The path between the lake and the temple. Going up, the view scrolls to the mountain while he walks from
/// the lake's layer onto the slope's and then the mountain's; coming down from the temple it scrolls back.
/// Zoom is the scene's alone from the first bend up until he is back on the shore.
class MountainPath final : public Feature {
public:
    MountainPath(ScriptedScene& scene, Scenery& scenery, LakeMusic& music);

    /// The way in from the temple: he starts at the top and walks down to the shore.
    void descend();

private:
    void ascend();
    void backAtLake();
    void addDepths();

    Scenery& mScenery;
    LakeMusic& mMusic;
    TaskHandle mAtmosphere;
};

} // namespace q3::jezero
