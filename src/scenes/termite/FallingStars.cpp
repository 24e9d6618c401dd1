/*
 * Adds the star sky to a scene and sets its centre, rotation and speed once.
 */
#include "scenes/termite/FallingStars.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"

namespace q3::termite {

namespace {

constexpr Point kSkyCentre{860, 540};
constexpr double kSkyRotation = kPi / 2;
constexpr double kSkyFallBase = 2.5e-7;
constexpr double kSkyFallScale = 250;

} // namespace

void addFallingStars(ScriptedScene& scene) {
    Hvezdy& stars = scene.add<StarSky>().stars();
    stars.center(kSkyCentre.x, kSkyCentre.y);
    stars.setRotation(kSkyRotation);
    stars.setRotSpeed(0);
    // The base is scaled too: it adds 6.25e-5 to 250 times the default speed.
    stars.setSpeed((kSkyFallBase + Hvezdy::defaultSpeed()) * kSkyFallScale);
}

} // namespace q3::termite
