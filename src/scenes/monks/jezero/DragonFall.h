#pragma once

#include "scenes/kit/Feature.h"

namespace q3::jezero {

class Scenery;

/// The end of the fight on the robot moon: the dragon falls from the sky into the lake while the view scrolls
/// down from the mountain, and the scene fades to the gardens, where the ending goes on. Also what the lake
/// shows of the dragon before and after.
class DragonFall final : public Feature {
public:
    explicit DragonFall(ScriptedScene& scene, Scenery& scenery);

    /// The way in from the fight, without the gnome.
    void enter();
    /// Its music, in place of all else that the lake plays on the way in.
    void startMusic();

private:
    void fall();
    void padZatmeni();

    Scenery& mScenery;
    TaskHandle mDelay;
};

} // namespace q3::jezero
