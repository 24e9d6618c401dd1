#include "scenes/home/houbar/SpiritSpot.h"

#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/Search.h"
#include "scenes/home/houbar/Spirits.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3::houbar {

namespace {

constexpr std::string_view kSpot = "DuchHouby";
constexpr Shot kHilltop{-0.48, 0.999721917274747, 0.844065126634789};
constexpr int kListeningMs = 10500;
constexpr int kPlayingMs = 12500;

bool isAtSpot(int waypoint) {
    return waypoint == kSpiritPlace || waypoint == kBelowSpiritPlace;
}

} // namespace

SpiritSpot::SpiritSpot(ScriptedScene& scene, Container& layer)
    : Feature(scene),
      mSpot(scene, layer, record().slyselDuchy,
            {.marker = kSpot, .at = {1100, 418}, .hotspots = {kSpot}, .waypoint = kSpiritPlace}) {
    onEnter({"P10", "P16"}, [this] { onApproach(); });
    onLeave("P16", [this](int next) {
        if (next == kSpiritPlace)
            return;
        mSpot.close();
        gnome().requirePoseDirection = 0;
        fletna().setGlow(false);
    });
    onPress(kSpot, [] { gnome().nevi(); });
    onDrop(Items::fletna, [this](const Drop& drop) { return take(drop); });

    onAction("ListenFluete", [this] { listen(); });
    onAction("PlayFluete", [this] { play(); });
    onLabel("FletnaStart2", [this] {
        sounds().playFletna("Houbar/FletnickaHoubarVyvolani");
        camera().setZoomEnabled(false);
        camera().focusTo(kHilltop);
        camera().setFocusAC(6);
    });
    onListenComplete([this] {
        mSpot.addMarker();
        gnome().setEnabled(true);
    });
    onPlayComplete([this](int waypoint) { onPlayed(waypoint); });
}

void SpiritSpot::onApproach() {
    if (!feature<Spirits>().shown() && isDuchPossible && !harvestPending()) {
        mSpot.open();
        fletna().setGlow(mSpot.heard());
    }
    gnome().requirePoseDirection = kRight;
}

bool SpiritSpot::take(const Drop& drop) const {
    if (harvestPending() || !(drop.on(kSpot) || drop.onVisibleGnome()))
        return false;
    return hotspot(kSpot).enabled() ? mSpot.use() : FluteSpot::refuse();
}

void SpiritSpot::listen() {
    mSpot.learn();
    gnome().listenFluete(Directions::DIRECTION_UP, kRight, kListeningMs, kPlayingMs);
    sounds().playFletna("Houbar/FletnickaHoubarDuch");
    camera().setZoomEnabled(false);
    hush(11);
}

void SpiritSpot::play() {
    fletna().setGlow();
    gnome().playFluete(kPlayingMs, Directions::DIRECTION_UP, kRight);
    hush(6);
}

/// Everything waits for the tune.
void SpiritSpot::hush(double atmosphereSeconds) {
    feature<Search>().suspend();
    mSpot.close();
    gnome().setEnabled(false);
    music().volumeMusic(0, 2.5);
    atmoLoops().volumeAtmoLoop(kAtmosphere, 1, atmosphereSeconds);
    camera().focusTo(kHilltop);
}

void SpiritSpot::onPlayed(int waypoint) {
    gnome().setEnabled(true);
    if (waypoint != kSpiritPlace || !fletna().isGlowing())
        return camera().focusTo(kWholeScene, Motion::Animated, Zoom::Enable);
    // Pulling at the heads must not drag the camera.
    camera().setZoomEnabled(false);
    atmoLoops().volumeAtmoLoop(kAtmosphere, 1, 1.5);
    after(0.6, [this] {
        sensors().disableSensor(kSpot);
        fletna().setGlow(false);
        feature<Spirits>().come();
    });
}

void SpiritSpot::offerAgain() {
    if (!gnome().isStandingAt(kSpiritPlace))
        return;
    sensors().enableSensor(kSpot);
    fletna().setGlow();
}

void SpiritSpot::markIfReached() {
    if (gnome().WPCurrentId() == kSpiritPlace)
        mSpot.addMarker();
}

void SpiritSpot::reopen() {
    if (harvestPending() || !(isAtSpot(gnome().WPCurrentId()) || isAtSpot(gnome().WPToId())))
        return;
    sensors().enableSensor(kSpot);
    if (record().pocetVyvolaniDuchu == 0)
        mSpot.addMarker();
}

} // namespace q3::houbar
