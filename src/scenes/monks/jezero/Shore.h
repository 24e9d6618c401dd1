#pragma once

#include "scenes/kit/Feature.h"

namespace q3::jezero {

class Monks;
class Scenery;

/// The gnome's way along the shore: which cover hides him, how loud each monk's clip sounds, where the camera
/// looks, and the way out to the gardens.
class Shore final : public Feature {
public:
    Shore(ScriptedScene& scene, Scenery& scenery, Monks& monks);

private:
    void addDepths();
    void addVolumes();
    void addViews();
    void addWayOut();

    Scenery& mScenery;
    Monks& mMonks;
};

} // namespace q3::jezero
