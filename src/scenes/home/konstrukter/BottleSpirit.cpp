/*
 * Plays the flute scene at the bottle, in which a spirit appears. Coming into P4 or P5 shows the
 * marker while the bottle is whole, and offerFlute() either starts the FluteSpot or walks the
 * gnome there first. The spot calls appear() to show the spirit, and the label "DuchEnd" calls
 * leave(), which removes it, finishes the spot and sets camera, sensor, marker and sound for what
 * follows.
 */
#include "scenes/home/konstrukter/BottleSpirit.h"

#include "scenes/home/konstrukter/Bottle.h"
#include "scenes/home/konstrukter/Chamois.h"
#include "scenes/home/konstrukter/Layout.h"
#include "scenes/home/konstrukter/Soundtrack.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::konstrukter {

namespace {

constexpr std::string_view kFlute = "PetkaFletna";
constexpr Shot kBottleView{-0.06956521739130435, 1, 0.28537794750560724};
constexpr SpiritLook kLook{.spirit = {{681, 723}, 0.5}, .trail = {{325, -178}}, .upScale = 1, .fps = 12};
// Shared by the row and by the marker that leave() adds, so that both have the same size.
constexpr double kMarkerAfterFlute = 0.8;
// Serves for playing along the first time and for playing later, so both last equally long.
constexpr int kPlayingMs = 7000;

/// One action listens the first time, and after that plays. He plays along, so the spirit comes the first
/// time too.
FluteRow row() {
    return {
        .marker = "Petka",
        .at = {1137, 716},
        .scale = 0.7,
        .hotspots = {"Petka"},
        .stands = {{kBottlePlace, kLeft}},
        .listenAction = kFlute,
        .playAction = kFlute,
        .listening = {.direction = Directions::DIRECTION_HORIZONTAL,
                      .ms = 5000,
                      .playAlongMs = kPlayingMs,
                      .ducking = {.music = 0, .musicSeconds = 2.5, .atmosphere = 1, .atmosphereSeconds = 11},
                      .after = {.music = 1, .musicSeconds = 6},
                      .tune = {"Konstrukter/FletnickaPetkaDuch", 1, Tune::Route::Direct}},
        .playing = {.direction = Directions::DIRECTION_HORIZONTAL,
                    .ms = kPlayingMs,
                    .ducking = {.music = 0, .musicSeconds = 2.5, .atmosphere = 1, .atmosphereSeconds = 6},
                    .tune = {"Konstrukter/FletnickaPetkaVyvolani", 1, Tune::Route::Direct},
                    .cue = "FletnaStart"},
        .shot = kBottleView,
        .atmosphere = Soundtrack::kAtmosphere,
        .reopening = FluteRow::Reopening::Marker,
        .scaleAfter = kMarkerAfterFlute,
        .tutorial = FluteRow::Tutorial::Ends,
    };
}

} // namespace

BottleSpirit::BottleSpirit(ScriptedScene& scene, Container& layer)
    : Feature(scene), mLayer(layer),
      mSpot(scene, layer, states().Konstrukter.slyselDucha, row(), {.summon = [this] { appear(); }}),
      mSpirit(scene) {
    addApproach();
    onLabel("DuchEnd", [this] { leave(); });
}

void BottleSpirit::addApproach() {
    // The handlers keep this reference, so the Bottle must exist before this feature is built and
    // outlive its handlers. They ask whole() at each entry, so a bottle cut in the meantime gets
    // no marker.
    const Bottle& bottle = feature<Bottle>();
    onEnter({"P4", "P5"}, [this, &bottle] {
        if (!bottle.whole())
            return;
        mSpot.addMarker();
        fletna().setGlow(mSpot.heard());
    });
    onEnter("P5", [&bottle] {
        if (bottle.whole())
            gnome().requirePoseDirection = kLeft;
    });
    onLeave({"P4", "P5"}, [this] {
        mSpot.removeMarker();
        fletna().setGlow(false);
    });
    // Reset without asking about the bottle: it may have been cut while he stood here, and the
    // forced direction must not stay behind.
    onLeave("P5", [] { gnome().requirePoseDirection = 0; });
}

bool BottleSpirit::offerFlute(const Drop& drop) {
    const bool nearby = drop.on("P4") || drop.on("P5") || drop.on("P6");
    if (!nearby && !drop.on("Petka"))
        return offerToGnome(drop);
    // Near the bottle the flute counts only while the marker is shown; a drop on "Petka" itself
    // does not need it.
    if (nearby && !mSpot.marked())
        return false;
    const bool there = gnome().isStandingAt(kBottlePlace);
    if (there)
        mSpot.act(kBottlePlace);
    else
        gnome().walkToAndDo(kBottlePlace, kFlute);
    return there;
}

bool BottleSpirit::offerToGnome(const Drop& drop) {
    if (!drop.onVisibleGnome())
        return false;
    // Dropping the flute on the gnome works only once the spirit has been heard and he is at the
    // bottle.
    if (!mSpot.heard() || gnome().positionId() != kBottlePlace)
        return FluteSpot::refuse();
    mSpot.act(kBottlePlace);
    return false;
}

void BottleSpirit::appear() {
    camera().setZoomEnabled(false);
    mSpirit.show(mLayer, "DuchPet", kLook);
}

void BottleSpirit::leave() {
    mSpirit.remove();
    mSpot.finish();
    camera().spring.focusAC = 0.4;
    camera().focusTo(kWholeScene);
    sensors().enableSensor("Petka");
    mSpot.addMarker(kMarkerAfterFlute);
    feature<Chamois>().expectIn(1, 4);
    // Without current music only the atmosphere comes up, in 1.5 seconds. Otherwise the two cross
    // over 6.5 seconds, atmosphere down to 0 and music up to 1.
    if (!music().currentMusic())
        return Soundtrack::turnAtmosphere(1, 1.5);
    Soundtrack::turnAtmosphere(0, 6.5);
    music().volumeMusic(1, 6.5);
}

} // namespace q3::konstrukter
