/*
 * Leads the gnome's flute tune at the satellite into the bubble game and back out of it. listen()
 * or play() starts the game, the end of the playing calls appear(), and timeline labels then call
 * released(), gone() and ended() in turn. Leaving P5 while the game runs goes to abandon()
 * instead. The running flag lives in Bubbles, while what outlasts the game, such as whether the
 * tune was heard, is in the saved state behind record(). build() must come first, since the later
 * steps use mLayer.
 */
#include "scenes/spout/sopouchy/BubbleSpirit.h"

#include "assets/timeline/TimelineMovie.h"
#include "game/core/Screen.h"
#include "game/core/camera/Camera.h"
#include "game/gui/Fletna.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/sopouchy/Bubbles.h"
#include "scenes/spout/sopouchy/Layout.h"
#include "scenes/spout/sopouchy/RockingTotem.h"
#include "state/States.h"

namespace q3::sopouchy {

namespace {

constexpr std::string_view kSpiritClip = "DusiVylet";
constexpr std::string_view kSpiritLoop = "Sopouchy/SputnikAmb";
constexpr SpiritLook kLook{
    .spirit = {{512, 373}}, .trail = {{540, -120}, 1, 0, 0.9}, .upScale = 1, .glow = Glow::Screen};
/// From a bubble's place in the spirit clip to the corner of its hotspot.
constexpr double kHalfSide = 30;

constexpr int kListenMs = 8000;
constexpr int kPlayAlongMs = 3000;
constexpr int kPlayMs = 3000;
constexpr double kListenDuckSeconds = 1.5;
constexpr double kListenDucked = 0.01;
constexpr double kPlayFadeSeconds = 8.5;
constexpr double kBackSeconds = 3;
constexpr double kSpiritLoopFadeIn = 2.5;
constexpr double kTrailFadeSeconds = 4;

constexpr Point kSpotView{-0.451, 0.95};
constexpr double kWideListenZoom = 0.1;
constexpr double kListenZoom = 0.32;
constexpr double kWideSpiritZoom = 0.15;
constexpr double kDpiZoom = 0.2;
constexpr Point kSpiritView{-0.451, 1};

StatesSopouchy& record() {
    return states().Sopouchy;
}

// Added on top of a base zoom: with a scale of 1 it is 0.2, so a zoom of 0.32 becomes 0.52.
double dpiZoom() {
    return kDpiZoom * global().screen().scaleByDPIinPercent();
}

} // namespace

BubbleSpirit::BubbleSpirit(ScriptedScene& scene, Bubbles& bubbles)
    : Feature(scene), mBubbles(bubbles), mSpirit(scene) {
    onAction("ListenFluete", [this](int waypoint) {
        if (waypoint == kSatellite)
            listen();
    });
    onAction("PlayFluete", [this](int waypoint) {
        if (waypoint == kSatellite)
            play();
    });
    onLabel("NaslouchaStart", [this] {
        if (gnome().positionId() == kSatellite)
            chFletna = sounds().playSound("Sopouchy/SpSputnikFletnaDuch");
    });
    // play() sets no focus of its own, so the camera is aimed here, and only while zooming is
    // enabled, so that a focus already taken is left as it is.
    onLabel("FletnaStart2", [this] {
        chFletna = sounds().playSound("Sopouchy/SpSputnikFletnaVyvol");
        if (!camera().zoomEnabled())
            return;
        camera().disableZoomImmediate();
        camera().focusTo({kSpotView.x, kSpotView.y, kListenZoom + dpiZoom()});
        camera().setFocusAC2(4, 3);
    });
    onPlayComplete([this] { appear(); });
    onLabel("Bubliny", [this] { released(); });
    onLabel("DuchMizi", [this] { gone(); });
    onLabel("DuchEnd", [this] { ended(); });
    addSpot();
    onDispose([this] { sounds().stopChannel(chFletna, 1.5); });
}

void BubbleSpirit::build(Container& layer) {
    mLayer = layer;
    mBubbles.build(layer);
}

bool BubbleSpirit::running() const {
    return mBubbles.running();
}

/// Beside the satellite, while it is shut, the ripple offers the spirit's spot.
void BubbleSpirit::addSpot() {
    onEnter({"P5", "P6"}, [this] {
        gnome().isEnabledKychnuti = true;
        if (record().sputnik)
            return;
        scene().ripples().addKruh(*mLayer, kSatelliteRippleAt, kSatelliteRipple, 1, kRippleAlpha);
        fletna().setGlow(record().slyselDucha);
    });
    // touchArch() clears the running flag, so walking off after the arch bubble was touched no
    // longer abandons the game, and the spirit can finish its exit.
    onLeave("P5", [this] {
        if (running())
            abandon();
        fletna().setGlow(false);
        scene().ripples().removeKruh(kSatelliteRipple);
    });
    onLeave("P6", [this](int next) {
        if (next == kSatellite) {
            // The index is counted among the children of the gnome's own parent, so he moves
            // within the same container, to two places past the totem's clip.
            Container& layer = *gnome().parent();
            layer.addChildAt(Ref<DisplayObject>(gnome()),
                             layer.childIndex(feature<RockingTotem>().clip()) + 2);
        } else {
            gnome().parent()->addChild(Ref<DisplayObject>(gnome()));
            gnome().isEnabledKychnuti = false;
        }
        fletna().setGlow(false);
        scene().ripples().removeKruh(kSatelliteRipple);
    });
}

bool BubbleSpirit::summon() {
    return gnome().flueteStandingAt(kSatellite, record().slyselDucha);
}

// Shared by listen() and play(). What is switched off here comes back in several places:
// disposeBubliny() enables the two sensors if their state still allows it, while gone() and
// abandon() restore the crab sounds and the inventory.
void BubbleSpirit::hushCrabs() const {
    assets().setSoundGroupVolume(kCrabGroup, kHushedCrabs);
    scene().ripples().removeKruh(kSatelliteRipple);
    sensors().disableSensor("Sputnik");
    sensors().disableSensor("Totem");
    inventory().isHiddenRequired = true;
    fletna().setGlow();
    // The game counts as running already, before there is a bubble to drag. The drift may run from
    // now on too, but it moves nothing until release() makes the bodies visible.
    mBubbles.setRunning();
}

void BubbleSpirit::listen() {
    hushCrabs();
    music().volumeMusic(kListenDucked, kListenDuckSeconds);
    atmoLoops().volumeAtmoLoop(kAtmosphere, kListenDucked, kListenDuckSeconds);
    gnome().listenFluete(Directions::DIRECTION_UP, kRight, kListenMs, kPlayAlongMs);
    record().slyselDucha = true;
    camera().disableZoomImmediate();
    camera().focusTo({kSpotView.x, kSpotView.y, camera().fit.isWide ? kWideListenZoom : kListenZoom});
    camera().setFocusAC2(5, 6);
    // He stays disabled until release(), so he cannot walk off between the first note and the
    // bubbles.
    gnome().setEnabled(false);
}

// Unlike listen(), which turns the atmosphere down to 0.01, this stops the loop altogether; gone()
// and abandon() start it again.
void BubbleSpirit::play() {
    music().volumeMusic(0, kPlayFadeSeconds);
    atmoLoops().stopAtmoLoop(kAtmosphere, kPlayFadeSeconds);
    hushCrabs();
    gnome().playFluete(kPlayMs, Directions::DIRECTION_UP, kRight);
    gnome().setEnabled(false);
}

/// The tune played back: the spirit comes out of the satellite.
void BubbleSpirit::appear() {
    // The end of a play gives the player the zoom back; here it stays with the spirit.
    camera().setZoomEnabled(false);
    atmoLoops().playAtmoLoop(kSpiritLoop, 1, kSpiritLoopFadeIn);
    const double zoom = (camera().fit.isWide ? kWideSpiritZoom : kListenZoom) + dpiZoom();
    camera().focusTo({kSpiritView.x, kSpiritView.y, zoom});
    camera().setFocusAC(0.5 + 0.5 * global().screen().scaleByDPIinPercent());
    gnome().iKoukaNahoruPrefered = Gaze::Up;
    TimelineMovie& clip = mSpirit.show(*mLayer, kSpiritClip, kLook);
    clip.gotoAndPlay(1);
}

void BubbleSpirit::released() {
    TimelineMovie& clip = mSpirit.clip();
    clip.stop();
    // Bubble positions are in the clip's space, hotspots in the layer's. The offset adds the
    // places of clip and trail and takes off half a hotspot, so that the hotspot is centred on its
    // bubble. With the clip at (512, 373) and the trail at (540, -120) it is (1022, 223). It is
    // taken once, so neither may move while the bubbles drift.
    const Afterglow& trail = mSpirit.trail();
    mBubbles.release(clip, {clip.x() + trail.x() - kHalfSide, clip.y() + trail.y() - kHalfSide});
}

void BubbleSpirit::gone() {
    // grown() disabled him when the arch bubble was whole, and this is where he gets control back.
    gnome().setEnabled(true);
    gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    gnome().radost();
    // grown() switches this sensor off whatever the state, so it returns only if the totem's state
    // allows it.
    if (record().totemDole)
        sensors().enableSensor("Sopouch");
    music().volumeMusic(1, kBackSeconds);
    atmoLoops().stopAtmoLoop(kSpiritLoop, kBackSeconds);
    atmoLoops().playAtmoLoop(kAtmosphere, 1, kBackSeconds);
    assets().setSoundGroupVolume(kCrabGroup, 1);
    inventory().show(Motion::Animated, Showing::Forced);
}

/// The satellite opens by itself at this label.
void BubbleSpirit::ended() {
    // The bubbles go before the clip that holds them. This call also gives back the zoom that
    // appear() took from the player.
    mBubbles.disposeBubliny();
    mSpirit.remove();
}

/// He walked off before the arch bubble was whole: the game is over and everything comes back.
void BubbleSpirit::abandon() {
    // This comes first because it clears the running flag and takes the bubbles away at once,
    // while the spirit's clip still needs time to fade.
    mBubbles.disposeBubliny();
    music().volumeMusic(1, kBackSeconds);
    assets().setSoundGroupVolume(kCrabGroup, 1);
    atmoLoops().stopAtmoLoop(kSpiritLoop, kBackSeconds);
    atmoLoops().playAtmoLoop(kAtmosphere, 1, kBackSeconds);
    if (mSpirit.shown())
        mSpirit.fadeOut(kTrailFadeSeconds);
    inventory().show(Motion::Animated, Showing::Forced);
    gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    // A camera drag in progress is not disturbed.
    if (!camera().dragging())
        camera().spring.focusZoom = 0;
}

} // namespace q3::sopouchy
