/*
 * Lets the flute call the spirits at one spot on the hill. Reaching waypoint 10 or 16 opens the
 * spot unless the spirits are out or a harvest waits. A flute dropped there goes to mSpot, which
 * calls back to hold off the picker's search, move the camera and finally summon(); after a short
 * delay the hotspot closes and Spirits takes over. offerAgain(), markIfReached() and reopen()
 * bring parts of the spot back, each under its own condition on where the gnome is.
 */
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
// Serves both the playing and the play-along after the first listening, so a change alters both.
constexpr int kPlayingMs = 12500;
constexpr double kCallingSlowness = 6;
constexpr double kSpiritDelay = 0.6;

/// The first listening plays along, which calls the spirits as well.
FluteRow row() {
    return {
        .marker = kSpot,
        .at = {1100, 418},
        .hotspots = {kSpot},
        .stands = {{kSpiritPlace, kRight}},
        .listening = {.direction = Directions::DIRECTION_UP,
                      .ms = kListeningMs,
                      .playAlongMs = kPlayingMs,
                      .ducking = {.music = 0, .musicSeconds = 2.5, .atmosphere = 1, .atmosphereSeconds = 11},
                      .tune = {"Houbar/FletnickaHoubarDuch"}},
        .playing = {.direction = Directions::DIRECTION_UP,
                    .ms = kPlayingMs,
                    .ducking = {.music = 0, .musicSeconds = 2.5, .atmosphere = 1, .atmosphereSeconds = 6},
                    .tune = {"Houbar/FletnickaHoubarVyvolani"}},
        .shot = kHilltop,
        .atmosphere = kAtmosphere,
        // The bar is back while the spirits are there.
        .bar = FluteRow::Bar::Returns,
        .reopening = FluteRow::Reopening::Marker,
    };
}

bool isAtSpot(int waypoint) {
    return waypoint == kSpiritPlace || waypoint == kBelowSpiritPlace;
}

} // namespace

SpiritSpot::SpiritSpot(ScriptedScene& scene, Container& layer)
    : Feature(scene),
      mSpot(scene, layer, record().slyselDuchy, row(),
            {.listen = [this] { feature<Search>().suspend(); },
             .play = [this] { feature<Search>().suspend(); },
             .playing =
                 [this] {
                     camera().focusTo(kHilltop);
                     camera().setFocusAC(kCallingSlowness);
                 },
             .summon = [this] { summon(); },
             .unsummoned = [this] { camera().focusTo(kWholeScene, Motion::Animated, Zoom::Enable); }}) {
    onEnter({"P10", "P16"}, [this] { onApproach(); });
    // Waypoint 10 belongs to the same spot, so going on to it keeps everything open.
    onLeave("P16", [this](int next) {
        if (next == kSpiritPlace)
            return;
        mSpot.close();
        gnome().requirePoseDirection = 0;
        fletna().setGlow(false);
    });
    onPress(kSpot, [] { gnome().nevi(); });
    onDrop(Items::fletna, [this](const Drop& drop) { return take(drop); });
}

void SpiritSpot::onApproach() {
    if (!feature<Spirits>().shown() && isDuchPossible && !harvestPending()) {
        mSpot.open();
        fletna().setGlow(mSpot.heard());
    }
    // Set even when the spot stays closed; leaving P16 for a waypoint other than 10 clears it.
    gnome().requirePoseDirection = kRight;
}

bool SpiritSpot::take(const Drop& drop) const {
    if (harvestPending() || !(drop.on(kSpot) || drop.onVisibleGnome()))
        return false;
    // A disabled hotspot means that the spot is not on offer, so the flute is refused though it
    // was dropped in the right place.
    return hotspot(kSpot).enabled() ? mSpot.use() : FluteSpot::refuse();
}

void SpiritSpot::summon() {
    gnome().setEnabled(true);
    // Pulling at the heads must not drag the camera.
    camera().setZoomEnabled(false);
    atmoLoops().volumeAtmoLoop(kAtmosphere, 1, 1.5);
    after(kSpiritDelay, [this] {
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
    // He may still be on his way: heading for waypoint 10 or 16 counts like being there.
    if (harvestPending() || !(isAtSpot(gnome().WPCurrentId()) || isAtSpot(gnome().WPToId())))
        return;
    sensors().enableSensor(kSpot);
    // The marker comes back only as long as no call has been counted in the record.
    if (record().pocetVyvolaniDuchu == 0)
        mSpot.addMarker();
}

} // namespace q3::houbar
