#pragma once

#include "scenes/kit/Feature.h"

namespace q3::psychobrouk {

class Scenery;

/// The flute at the beetle. Asleep, the gnome can listen to its breath; in the trance the glowing flute
/// calls the beetle's spirit. A flute dropped elsewhere goes to the mushroom's spirit, or to the beetle.
class BeetleFlute final : public Feature {
public:
    BeetleFlute(ScriptedScene& scene, Scenery& scenery);

private:
    bool drop(const Drop& drop);
    bool dropNearGnome();
    void listen(int waypoint);
    void summon(int waypoint);
    void play();
    void spiritGone();

    Scenery& mScenery;
};

} // namespace q3::psychobrouk
