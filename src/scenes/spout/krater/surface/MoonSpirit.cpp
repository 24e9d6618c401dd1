/*
 * Stages the spirit's flute scene by tying a FluteSpot to a SpiritTrail. Waypoints P19 to P21 show
 * and hide the marker, and a flute dropped there goes to the spot, which calls back through the
 * hooks: begin() for the camera and the music, then appear() for the spirit. From there timeline
 * labels lead: DuchMizi runs fade(), which gives the player control again, and DuchEnd runs
 * leave(), which clears up and chooses the sound that follows. The halved volume factor and the
 * saved duchHudba flag are shared with other features.
 */
#include "scenes/spout/krater/surface/MoonSpirit.h"

#include "assets/timeline/TimelineMovie.h"
#include "effects/trail/Afterglow.h"
#include "game/gui/Fletna.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/krater/Layout.h"
#include "scenes/spout/krater/SoundFactor.h"
#include "state/States.h"

namespace q3::krater {

namespace {

constexpr std::string_view kMarker = "Duch";
constexpr Point kMarkerAt{544, 350};
constexpr double kMarkerScale = 1.2;
constexpr double kMarkerAlpha = 0.6;
constexpr int kDown = 3;
constexpr double kMusicFadeSeconds = 3.5;
constexpr double kQuietFactor = 0.5;
constexpr double kListenLookBack = 18;
constexpr double kPlayLookBack = 13;
constexpr double kSpiritFps = 12;
constexpr double kFadeSeconds = 1;
constexpr double kZoomedIn = 0.9;
constexpr double kThemeAtmosphere = 0.5;
constexpr double kAtmosphereSeconds = 5.5;
constexpr Afterglow::Weights kWeights{0.36596F, 0.48F};

const SpiritLook kLook{.spirit = {{32, 236}},
                       .trail = {{490, -30}, 1.5625},
                       .upScale = 0.64,
                       .fps = kSpiritFps,
                       .glow = Glow::Add};

/// The camera looks up at the spot, and later back towards the vessel; from further away on a wide stage.
double spotZoom(const CameraFit& fit) {
    // A stage of 1920 by 1080 has a ratio of about 1.78 and gets 0.3; one of 1024 by 768, about
    // 1.33, gets 0.2, as does exactly 1.6.
    return fit.stageWidth / fit.stageHeight > 1.6 ? 0.3 : 0.2;
}

} // namespace

// hooks() runs before mSpirit and mLookBack are built. It just captures this, so no hook may be
// called until construction is over.
MoonSpirit::MoonSpirit(ScriptedScene& scene, Container& layer)
    : Feature(scene), mLayer(layer), mSpot(scene, layer, states().Krater.slyselDucha, row(), hooks()),
      mSpirit(scene) {
    onEnter({"P19", "P20", "P21"}, [this] {
        mSpot.glowIfHeard();
        mSpot.addMarker();
    });
    // A step between two of these waypoints takes the marker off here and the entry handler adds
    // it again. The flute's glow goes out only on the way to the waypoint after the spirit's.
    onLeave({"P19", "P20", "P21"}, [this](int next) {
        mSpot.removeMarker();
        if (next == kSpiritSpot + 1)
            fletna().setGlow(false);
    });
    onDrop(Items::fletna, {"P19", "P20", "P21"}, [this](const Drop&) { return mSpot.use(); });
    onLabel({"D0", "D6"}, [] { gnome().turn(); });
    onLabel("D5", [this] { camera().focusTo({0.063, 1, kZoomedIn * camera().spring.focusZoom}); });
    onLabel("DuchMizi", [this] { fade(); });
    onLabel("DuchEnd", [this] { leave(); });
}

FluteRow MoonSpirit::row() {
    return {.marker = kMarker,
            .at = kMarkerAt,
            .scale = kMarkerScale,
            .alpha = kMarkerAlpha,
            .stands = {{kSpiritSpot, 1}},
            .listening = {.direction = kDown,
                          .ms = 13000,
                          .playAlongMs = 10000,
                          .ducking = {.atmosphere = 0.05, .atmosphereSeconds = kAtmosphereSeconds},
                          .tune = {"Krater/SpZemesicFletnaDuch"}},
            .playing = {.direction = kDown, .ms = 13000, .tune = {"Krater/SpZemesicFletnaVyvol"}},
            .atmosphere = kSurfaceAtmosphere,
            .inUse = FluteRow::InUse::Open,
            .tuneStarts = FluteRow::TuneStarts::WhenListening};
}

// The playing row has no ducking of its own, so its hook lowers the atmosphere to 0.4, over 13
// seconds to match the row's 13000 ms.
FluteHooks MoonSpirit::hooks() {
    return {.listen = [this] { begin(kListenLookBack); },
            .play = [this] { begin(kPlayLookBack); },
            .playing = [] { atmoLoops().volumeAtmoLoop(kSurfaceAtmosphere, 0.4, 13); },
            .summon = [this] { appear(); }};
}

/// Listening or playing, the spot is his alone: the marker goes, the music fades and the camera looks up.
void MoonSpirit::begin(double secondsToLookBack) {
    mSpot.removeMarker();
    music().stopMusic(kMusicFadeSeconds);
    feature<SoundFactor>().volumeMod = kQuietFactor;
    const double zoom = spotZoom(camera().fit);
    camera().focusTo({0.063, 1, zoom});
    camera().setZoomEnabled(false);
    // The zoom is worked out once and captured, so both camera moves use the same value. The
    // handle is a member so that a new begin() replaces the pending look back.
    mLookBack.replace(after(secondsToLookBack, [this, zoom] { camera().focusTo({-0.9, 1, zoom}); }));
}

void MoonSpirit::appear() {
    mSpirit.show(*mLayer, "DuchMesic", kLook);
    mSpirit.trail().changeWeights(kWeights);
    gnome().noIdle = true;
    sounds().playFletna("Krater/MesicDuch");
}

void MoonSpirit::fade() {
    // It plays on unseen until its end.
    animate(mSpirit.trail(), kFadeSeconds).alpha(0).ease(Ease::Out);
    gnome().setEnabled(true);
    gnome().ano();
    feature<SoundFactor>().volumeMod = 1;
    inventory().show(Motion::Animated, Showing::Forced);
}

// With duchHudba unset the theme starts and the atmosphere settles at 0.5 beneath it; with it set
// there is no new music and the atmosphere returns to 1. CaveWalk::leave() clears the flag again.
void MoonSpirit::leave() {
    mSpirit.remove();
    mSpot.finish();
    gnome().noIdle = false;
    mSpot.addMarker();
    StatesKrater& record = states().Krater;
    if (!record.duchHudba) {
        music().playMusic(kTheme);
        atmoLoops().volumeAtmoLoop(kSurfaceAtmosphere, kThemeAtmosphere, kAtmosphereSeconds);
        record.duchHudba = true;
    } else {
        atmoLoops().volumeAtmoLoop(kSurfaceAtmosphere, 1, kAtmosphereSeconds);
    }
}

} // namespace q3::krater
