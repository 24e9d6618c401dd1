/*
 * Leaves a moon's stars still until hvezdy is set, then lets them drift and turn.
 */
#include "scenes/space/MoonSky.h"

#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3 {

MoonSky::MoonSky(ScriptedScene& scene, double rotSpeed) : StarSky(scene, Follow::WhileTurning) {
    // Registered before the early return, so still stars are reset too.
    onDispose([this] { stars().reset(); });
    if (!states().Chram.hvezdy)
        return;
    stars().center(860, 640);
    stars().setSpeed(kDriftSpeed);
    stars().setRotSpeed(rotSpeed);
}

} // namespace q3
