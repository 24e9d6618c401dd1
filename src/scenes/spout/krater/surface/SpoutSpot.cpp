/*
 * Lets the gnome listen at the spout with the flute, through a FluteSpot that has a listening part
 * but no spirit to summon. The marker is larger at P11 and smaller at its two neighbours, and it
 * is hidden while he listens. A dropped flute passes through take(), which decides whether this
 * spot wants it.
 */
#include "scenes/spout/krater/surface/SpoutSpot.h"

#include "game/core/Ripples.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/krater/Layout.h"
#include "scenes/spout/krater/SoundFactor.h"

namespace q3::krater {

namespace {

constexpr std::string_view kMarker = "Sopouch";
constexpr Point kMarkerAt{683, 983};
constexpr double kNearScale = 0.8;
constexpr double kNearAlpha = 0.35;
constexpr double kFarScale = 0.5;
constexpr double kFarAlpha = 0.2;
constexpr int kDown = 3;
constexpr double kQuietFactor = 0.5;

} // namespace

SpoutSpot::SpoutSpot(ScriptedScene& scene, Container& layer)
    : Feature(scene), mSpot(scene, layer, row(),
                            {.listen =
                                 [this] {
                                     mSpot.removeMarker();
                                     feature<SoundFactor>().volumeMod = kQuietFactor;
                                 },
                             .listenEnding = [this] { mSpot.addMarker(kNearScale); },
                             .listenComplete = [this] { after(0, [] { gnome().smich(); }); }}) {
    onEnter("P11", [this] { mSpot.addMarker(); });
    // The neighbours' marker bypasses mSpot but uses the same name, kMarker. The handler holds
    // references, so the scene and the layer must outlive it.
    onEnter({"P10", "P12"},
            [&scene, &layer] { scene.ripples().addKruh(layer, kMarkerAt, kMarker, kFarScale, kFarAlpha); });
    onLeave({"P10", "P11", "P12"}, [this] { mSpot.removeMarker(); });
    onDrop(Items::fletna, [this](const Drop& drop) { return take(drop); });
}

// Music drops to 0.2 and the atmosphere to 0.4 for the 6000 ms of listening; the after part then
// brings both back to 1 within a second.
FluteRow SpoutSpot::row() {
    return {
        .marker = kMarker,
        .at = kMarkerAt,
        .scale = kNearScale,
        .alpha = kNearAlpha,
        .stands = {{kSpoutSpot, -1}},
        .listenAction = "Sopouch",
        .playAction = "Sopouch",
        .listening = {.direction = kDown,
                      .ms = 6000,
                      .ducking = {.music = 0.2, .musicSeconds = 1, .atmosphere = 0.4, .atmosphereSeconds = 1},
                      .after = {.music = 1, .musicSeconds = 1, .atmosphere = 1, .atmosphereSeconds = 1},
                      .tune = {"Krater/KrabNaslouchani01v", 1, Tune::Route::Sound, 2}},
        .atmosphere = kSurfaceAtmosphere,
        .inUse = FluteRow::InUse::Open,
        .tuneStarts = FluteRow::TuneStarts::WhenListening};
}

/// On its own hotspot, or on the gnome himself while he stands by the marked spout.
bool SpoutSpot::take(const Drop& drop) const {
    // The drop handler is registered without hotspot names, so flutes dropped elsewhere must be
    // turned down here, such as one given to the gnome while this spot is unmarked.
    if (drop.on("P11") || (drop.onVisibleGnome() && mSpot.marked()))
        return mSpot.use();
    return false;
}

} // namespace q3::krater
