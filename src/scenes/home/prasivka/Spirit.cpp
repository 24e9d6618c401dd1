/*
 * Lets the gnome learn and play the tune at the puffball, and stages the spirit that answers.
 * Entering one of the four top waypoints opens the spot, and the flute dropped on the puffball or
 * the gnome goes to the FluteSpot, whose callbacks lead to appear(). The spirit's clip ends with a
 * label that calls vanish(), which undoes what the listening and appear() changed. Once the vessel
 * is assembled the flute is refused, and the hotspot serves for boarding.
 */
#include "scenes/home/prasivka/Spirit.h"

#include "game/gui/Fletna.h"
#include "scenes/home/prasivka/Layout.h"
#include "scenes/home/prasivka/Vessel.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::prasivka {

namespace {

constexpr Shot kFluteView{0.43043478260869567, 0.705, 0.31999999999999995};
constexpr double kBriskSlowness = 0.4;

// The last value is the inverse of the spirit's scale: 0.9 times 1.111 is 1.
constexpr SpiritLook kLook{.spirit = {{520, 267}, 0.9}, .trail = {{323, -8}}, .upScale = 1.1111111111111112};

// Read afresh on each call, since Vessel::land() may set the flag after this feature has been
// made.
bool assembled() {
    return states().Prasivka.sestavilUfo;
}

bool isBesideFlutePlace(int waypoint) {
    return waypoint == kFarSide || waypoint == kNearSide || waypoint == kBoardingPlace;
}

/// He plays the tune back at once, so the spirit comes after the first listening too.
FluteRow row() {
    return {
        .marker = "DuchPrasivky",
        .at = {706, 381},
        .hotspots = {"Prasivka"},
        .stands = {{kFlutePlace, kLeft}},
        .listening = {.direction = Directions::DIRECTION_UP,
                      .ms = 7000,
                      .playAlongMs = 4000,
                      .ducking = {.music = 0, .musicSeconds = 2.5, .atmosphere = 1, .atmosphereSeconds = 11},
                      .tune = {"Prasivka/FletnickaPrasivkaDuch", 1, Tune::Route::Direct}},
        .playing = {.ms = 5000,
                    .ducking = {.music = 0, .musicSeconds = 2.5, .atmosphere = 1, .atmosphereSeconds = 6},
                    .tune = {"Prasivka/FletnickaPrasivkaVyvolani", 1, Tune::Route::Direct}},
        .shot = kFluteView,
        .atmosphere = kAtmosphere,
        .tutorial = FluteRow::Tutorial::Ends,
    };
}

} // namespace

Spirit::Spirit(ScriptedScene& scene, Container& layer)
    : Feature(scene), mLayer(layer),
      mSpot(scene, layer, states().Prasivka.slyselDucha, row(),
            {.listen = [this] { feature<Vessel>().dechVolume = 0.5; },
             .play = [this] { feature<Vessel>().dechVolume = 0.5; },
             .summon = [this] { appear(); },
             .unsummoned = [this] { camera().spring.focusAC = kBriskSlowness; }}),
      mTrail(scene) {
    followGnome();
    onDrop(Items::fletna, [this](const Drop& drop) { return takeFlute(drop); });
    onLabel("DuchUfoComplete", [this] { vanish(); });
}

void Spirit::followGnome() {
    faceAt({"P18", "P19"}, kLeft);
    onEnter("P25", [] { gnome().requirePoseDirection = kRight; });
    onEnter("P17", [] {
        if (!gnome().firstWaypoint())
            gnome().startAnimation("Naklon");
    });

    onEnter({"P17", "P18", "P19", "P25"}, [this] {
        open();
        if (!assembled())
            mSpot.glowIfHeard();
    });
    // The hotspot goes off on each departure, even to another of the four; open() enables it again
    // on arrival there.
    onLeave({"P17", "P18", "P19", "P25"}, [] { sensors().disableSensor("Prasivka"); });
    // The marker is taken away on the way from 18 to 19 and put back by open() when he arrives.
    // Leaving 19 removes it unless he turns back to 18, where an unheard tune is marked at once.
    onLeave("P18", [this](int next) {
        if (next == kNearSide)
            mSpot.removeMarker();
    });
    onLeave("P19", [this](int next) {
        if (next != kFlutePlace)
            mSpot.removeMarker();
        else if (!mSpot.heard() && !assembled())
            mSpot.addMarker();
    });
}

void Spirit::openIfGnomeIsNear() {
    const int waypoint = gnome().positionId();
    if (waypoint == kFlutePlace || isBesideFlutePlace(waypoint))
        open();
}

void Spirit::open() {
    // The hotspot is enabled for an assembled vessel too, because Vessel::onTouched() takes its
    // touches for boarding. Only the marker belongs to the spirit alone.
    sensors().enableSensor("Prasivka");
    if (!assembled())
        mSpot.addMarker();
}

bool Spirit::takeFlute(const Drop& drop) const {
    if (assembled())
        return FluteSpot::refuse();
    if (drop.on("Prasivka"))
        return mSpot.use();
    // A flute dropped neither on the puffball nor on a visible gnome is not handled here, which
    // differs from being refused.
    if (!drop.onVisibleGnome())
        return false;
    const bool near = gnome().isStandingAt(kFlutePlace) || isBesideFlutePlace(gnome().WPCurrentId());
    return near ? mSpot.use() : FluteSpot::refuse();
}

void Spirit::appear() {
    camera().spring.focusAC = kBriskSlowness;
    // Running is forced just around this one order, so that he hurries to the watching place and
    // later walks as usual.
    gnome().setForceRun(true);
    gnome().walkToAndDo(kWatchingPlace, "CekaniNaDucha");
    gnome().setForceRun(false);
    gnome().noIdle = true;
    mTrail.show(mLayer, "DuchPrasivky", kLook);
}

void Spirit::vanish() {
    mTrail.remove();
    mSpot.finish();
    // Idling was turned off in appear() so that nothing interrupts his watching; without this line
    // he would never idle again here.
    gnome().noIdle = false;
    gnome().radost();
    camera().focusTo(kWholeScene);
    // The tunes were played with the music ducked to 0, so it is brought back now that the spirit
    // is gone.
    music().volumeMusic(1, 3);
    feature<Vessel>().dechVolume = 1;
}

} // namespace q3::prasivka
