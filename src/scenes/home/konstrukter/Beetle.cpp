/*
 * Lets the gnome listen to the beetle with his flute, leaving the course of the scene to a
 * FluteSpot. The spot is open only while he is in P11, and offerFlute() starts it once he is at
 * kBeetlePlace. The bottle's sensor is off while he listens and is given back at the end.
 */
#include "scenes/home/konstrukter/Beetle.h"

#include "scenes/home/konstrukter/Bottle.h"
#include "scenes/home/konstrukter/Layout.h"
#include "scenes/home/konstrukter/Soundtrack.h"
#include "scenes/kit/Kit.h"

namespace q3::konstrukter {

namespace {

constexpr int kChirps = 3;

/// No spirit: he only listens.
FluteRow row() {
    return {
        .marker = "Popredi",
        .at = {1640, 598},
        .hotspots = {"Popredi"},
        .stands = {{kBeetlePlace, kRight}},
        .listenAction = "Popredi",
        .listening = {.direction = Directions::DIRECTION_UP,
                      .ms = 3800,
                      .ducking = {.music = 0.2, .musicSeconds = 1, .atmosphere = 0.4, .atmosphereSeconds = 1},
                      .after = {.music = 1, .musicSeconds = 1, .atmosphere = 1, .atmosphereSeconds = 1}},
        .atmosphere = Soundtrack::kAtmosphere,
        .bar = FluteRow::Bar::Returns,
        .tutorial = FluteRow::Tutorial::Ends,
    };
}

} // namespace

Beetle::Beetle(ScriptedScene& scene, Container& layer)
    : Feature(scene), mSpot(scene, layer, row(),
                            {.listen = [] { sensors().disableSensor("Petka"); },
                             .listening = [this] { chirp(); },
                             .listenComplete =
                                 [this] {
                                     // Asking the bottle, instead of switching the sensor on
                                     // directly, keeps a cut bottle from taking touches again.
                                     feature<Bottle>().enable();
                                     after(0, [] { gnome().smich(); });
                                 }}) {
    faceAt("P11", kRight);
    onEnter("P11", [this] { mSpot.open(); });
    onLeave("P11", [this] { mSpot.close(); });
    onRelease("Popredi", [] { gnome().nevi(); });
}

bool Beetle::offerFlute(const Drop& drop) {
    // A drop on P11 before he stands in place is turned down without the refusal used below.
    if (drop.on("P11") && !gnome().isStandingAt(kBeetlePlace))
        return false;
    if (gnome().WPCurrentId() != kBeetlePlace)
        return FluteSpot::refuse();
    mSpot.act(kBeetlePlace);
    return true;
}

void Beetle::chirp() {
    sounds().playSound(fmt::format("Konstrukter/SkalaBroukNaslouchani{}", mNextChirp));
    // Runs through 0, 1, 2 and back to 0, since (2 + 1) % 3 = 0.
    mNextChirp = (mNextChirp + 1) % kChirps;
    gnome().setEnabled(false);
}

} // namespace q3::konstrukter
