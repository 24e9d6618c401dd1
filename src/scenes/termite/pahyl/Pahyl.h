#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The old stump (pahyl) on the path from the meadow to the termite mound. Its spirit answers the flute, the
/// bumblebee can be heard in a hole nearby, and in the ending the spirit comes back by itself.
class Pahyl final : public ScriptedScene {
public:
    void onInit() override;

private:
    /// The layers from the back, with the one that the gnome walks in and its back grass.
    struct Layers {
        Container* middle;
        Ref<DisplayObject> backGrass;
    };
    Layers addLayers();
};

} // namespace q3
