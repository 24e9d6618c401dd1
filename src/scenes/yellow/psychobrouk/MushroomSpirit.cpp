/*
 * Offers a place where the flute first teaches a tune and then calls a spirit, leaving the steps
 * between to the flute spot and answering its callbacks. A saved flag tells whether the tune has
 * been heard, and decides whether the flute glows when the place is offered. Listening and playing
 * shut the chimney hotspot, summoning shows the spirit in the trail shared by the scene, and the
 * spirit's end label clears it and opens the place again.
 */
#include "scenes/yellow/psychobrouk/MushroomSpirit.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/SpiritTrail.h"
#include "scenes/yellow/psychobrouk/Layout.h"
#include "state/States.h"

namespace q3::psychobrouk {

namespace {

constexpr Shot kCallingView{-0.9521739130434783, 1, 0.31999999999999995};
constexpr int kListeningMs = 15000;
// Used twice, for playing along after listening and for playing later, so both last 14 seconds.
constexpr int kPlayingMs = 14000;
constexpr double kSpiritFps = 12;
constexpr double kCalmSpring = 0.4;

auto& record() {
    return states().Psychobrouk;
}

// Listening leaves the music faintly audible at 0.08, while playing takes it down to 0; gone()
// brings it back to full level.
FluteRow row() {
    return {
        .marker = kSpiritRipple,
        .at = {1158, 481},
        .hotspots = {"DuchHouby"},
        .stands = {{kSpiritPlace, 1}},
        .listening = {.direction = Directions::DIRECTION_UP,
                      .ms = kListeningMs,
                      .playAlongMs = kPlayingMs,
                      .ducking = {.music = 0.08, .musicSeconds = 1.5},
                      .tune = {"Psychobrouk/HoubaduchFletnaDuch"}},
        .playing = {.direction = Directions::DIRECTION_UP,
                    .ms = kPlayingMs,
                    .ducking = {.music = 0, .musicSeconds = 2.5},
                    .tune = {"Psychobrouk/HoubaduchFletnaVyvolani"}},
        .tuneStarts = FluteRow::TuneStarts::WhenListening,
    };
}

/// The glow says that a spirit can be called; with the Jing-Jang his, the flute has done its work here.
void glowUnlessDone() {
    fletna().setGlow(!record().dostalJing);
}

} // namespace

MushroomSpirit::MushroomSpirit(ScriptedScene& scene, Container& layer)
    : Feature(scene), mLayer(layer), mSpot(scene, layer, record().slyselDucha, row(),
                                           {.listen = [this] { listen(); },
                                            .play = [this] { play(); },
                                            .playing =
                                                [this] {
                                                    if (!record().isPsychoMode)
                                                        camera().focusTo(kCallingView);
                                                },
                                            .summon = [this] { summon(); }}) {
    onRelease("DuchHouby", [] {
        // Already in place he answers at once. Otherwise he walks there first, and the action of
        // the same name gives the answer on arrival.
        if (gnome().isStandingAt(kSpiritPlace))
            gnome().nevi();
        else
            gnome().walkToAndDo(kSpiritPlace, "DuchHouby");
    });
    onAction("DuchHouby", [] { gnome().nevi(); });
    onLabel("FletnaStart2", [this] {
        camera().setZoomEnabled(false);
        gnome().noIdle = true;
    });
    onLabel("DuchHoubyEnd", [this] { gone(); });
}

bool MushroomSpirit::shown() const {
    return feature<SpiritTrail>().shown();
}

void MushroomSpirit::offer() {
    mSpot.open();
    // Before the tune has been heard the marker and hotspot are offered without a glow.
    if (record().slyselDucha)
        fletna().setGlow();
}

void MushroomSpirit::withdraw() {
    mSpot.close();
    fletna().setGlow(false);
}

void MushroomSpirit::listen() {
    glowUnlessDone();
    sensors().disableSensor("Kominek");
}

void MushroomSpirit::play() {
    glowUnlessDone();
    camera().setZoomEnabled(false); // until the spirit has gone
    sensors().disableSensor("Kominek");
}

void MushroomSpirit::summon() {
    camera().setZoomEnabled(false); // until the spirit has gone
    feature<SpiritTrail>().show(
        *mLayer, "DuchHouby",
        {.spirit = {{512, 512}}, .trail = {{900, 225}, 0.5}, .upScale = 2, .fps = kSpiritFps});
    // He is enabled just for this order and disabled again after it. Forced running is likewise on
    // only while the order is given, so it does not carry over to later walks.
    gnome().setEnabled(true);
    gnome().setForceRun(true);
    gnome().onSensorPressed(kChimneyMiddle, Order::Forced);
    gnome().setForceRun(false);
    gnome().setEnabled(false);
}

void MushroomSpirit::gone() {
    feature<SpiritTrail>().remove();
    camera().setFocusAC(kCalmSpring);
    // The finished round is closed before the place is opened for another, and the chimney hotspot
    // that listen() or play() shut comes back.
    mSpot.finish();
    fletna().setGlow();
    mSpot.open();
    sensors().enableSensor("Kominek");
    music().volumeMusic(1, 3);
}

} // namespace q3::psychobrouk
