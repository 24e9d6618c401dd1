/*
 * Plays a cut-scene in two halves, each shown by one clip of the vessel. The constructor starts
 * the hoisting clip and the slow glide to the sky; labels in the clip then darken the screen and,
 * at its end, swap in the flight. As everything starts in the constructor, the vessel must exist
 * before this feature is added.
 */
#include "scenes/home/prasivka/Hoist.h"

#include "scenes/home/prasivka/Layout.h"
#include "scenes/home/prasivka/Vessel.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::prasivka {

namespace {

constexpr double kViewX = 0.1864049570630518;
constexpr double kHoistSlowness = 12;
constexpr double kFlightSlowness = 26;

// The whole scene sinks, which shows more of the sky than the camera can reach.
constexpr double kSkyPivotY = -100;
constexpr double kSinkSeconds = 26;

} // namespace

Hoist::Hoist(ScriptedScene& scene, Vessel& vessel) : Feature(scene) {
    onLabel("KladkaZatemnit", [] { global().zatmeni(Fade::ToBlack, 1.8); });
    onLabel("KladkaKonec", [this] { flyForTheFirstTime(); });

    vessel.replacePrasivkaAnim("PrasifkaKladka");
    music().playMusic("Prasivka/02Outro");
    // He is only put out of the way. Waypoint 22 is none of the four at which
    // Spirit::openIfGnomeIsNear(), called after this, offers the flute spot.
    gnome().moveToWaypoint(kUpperBank);
    gnome().hide();
    gnome().removeFromParent();
    glideToSky();
}

void Hoist::glideToSky() {
    const bool wide = camera().fit.isWide;
    camera().setZoomEnabled(false);
    camera().focusTo({0, wide ? 1.0 : 0.0, 0}, Motion::AtOnce);
    camera().focusTo({kViewX, wide ? 1.3 : 1, 0.3});
    camera().spring.focusAC = camera().spring.focusACScale = kHoistSlowness;

    ScriptedScene& whole = scene();
    animate(whole, kSinkSeconds)
        .to([&whole] { return whole.pivot().y; }, [&whole](double y) { whole.setPivot(whole.pivot().x, y); },
            kSkyPivotY)
        .ease(Ease::InOut);
}

void Hoist::flyForTheFirstTime() {
    global().zatmeni(Fade::FromBlack, 1.5);
    states().Krater.odstrelen = false;
    states().Mesicek.letiNahoru = false;

    Vessel& vessel = feature<Vessel>();
    vessel.replacePrasivkaAnim("PrasifkaUfoOdlet");
    // There is a plume to remove because Prasivka::onInit() adds it after the hoist has begun,
    // while sestavilUfo is still false.
    vessel.removePlume();
    camera().focusTo({kViewX, 1, 0});
    camera().spring.focusAC = camera().spring.focusACScale = kFlightSlowness;
}

} // namespace q3::prasivka
