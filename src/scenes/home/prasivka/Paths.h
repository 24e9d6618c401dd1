#pragma once

#include "scenes/kit/Feature.h"

namespace q3::prasivka {

/// The pictures right behind which the gnome walks.
struct Screens {
    Ref<DisplayObject> stone; ///< on the hill
    Ref<DisplayObject> gate;  ///< on the slope, above its bend
    Ref<DisplayObject> verge; ///< on the slope, below its bend
};

/// The gnome's ways in and out, and which layer he is in on each of them.
class Paths final : public Feature {
public:
    Paths(ScriptedScene& scene, Screens screens);

    /// He is placed at the top of the way from the house, on the hill, and mirrored in the pond.
    void enterFromHouse();
    /// He is placed at the foot of the way from the cave, below the bend.
    void enterFromCave();
    /// Where the saved game left him.
    void resume();
    void putOnHill() { putBehind(*mScreens.stone); }

private:
    void addExits();
    void addBend();
    void putBehind(DisplayObject& screen);

    Screens mScreens;
};

} // namespace q3::prasivka
