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

    void comeFromHouse();
    void comeFromCave();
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
