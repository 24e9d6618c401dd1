/*
 * Decides what a dropped flute does and runs the two scenes it can start at the beetle. Asleep,
 * the beetle is listened to; in the trance, the gnome plays and its spirit appears. Both go
 * through waypoint actions, ListenBrouk and PlayBrouk, given on the spot or at the end of a run,
 * and these land in listen() and summon(). Each scene takes control from the player and lowers or
 * stops sounds at its start, and gives control back in a matching later step: the listening
 * callbacks for one, spiritGone() for the other.
 */
#include "scenes/yellow/psychobrouk/BeetleFlute.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/SpiritTrail.h"
#include "scenes/yellow/psychobrouk/Antennae.h"
#include "scenes/yellow/psychobrouk/Finale.h"
#include "scenes/yellow/psychobrouk/Layout.h"
#include "scenes/yellow/psychobrouk/MushroomSpirit.h"
#include "scenes/yellow/psychobrouk/Scenery.h"
#include "state/States.h"

#include <fmt/format.h>

namespace q3::psychobrouk {

namespace {

constexpr int kListeningMs = 5000;
constexpr int kPlayingMs = 33000;
constexpr double kDuckSeconds = 1.5;
constexpr double kSpiritFps = 12;
constexpr Shot kSpiritView{0.15260869565217391, 1, 0.1};
constexpr double kCalmSpring = 0.4;

bool trance() {
    return states().Psychobrouk.isPsychoMode;
}

// Relies on the stage's waypoints being numbered in one run from kStageLeft to kStageRight.
bool atBeetle(int waypoint) {
    return waypoint >= kStageLeft && waypoint <= kStageRight;
}

/// A walk order at a run, which ends with the order.
void runTo(int waypoint, std::string_view action) {
    gnome().setForceRun(true);
    gnome().walkToAndDo(waypoint, action);
    gnome().setForceRun(false);
}

/// Where he plays to the beetle from where he is; the same place where he may play already.
int playingPlace(int waypoint) {
    // The upper range goes to the chimney and the lower one to the right end of the stage. The
    // lever and the stairs each have a neighbour to play at. A waypoint that matches no case comes
    // back unchanged, which summon() takes as leave to play there.
    if (waypoint >= kLadderTop && waypoint <= 23 && waypoint != kChimneyLeft)
        return kChimneyLeft;
    if (waypoint < kLadderTop && waypoint != kStageRight)
        return kStageRight;
    if (waypoint == kAtLever)
        return kAtCord;
    if (waypoint == kAntennaStairs)
        return kAntennaPlace;
    return waypoint;
}

/// Where he plays to the beetle; he also plays at once on the passages, where he never stops.
bool isPlayingPlace(int waypoint) {
    return waypoint == kStageRight || waypoint == kChimneyLeft || waypoint == kAtCord ||
           waypoint == kAntennaPlace;
}

} // namespace

BeetleFlute::BeetleFlute(ScriptedScene& scene, Scenery& scenery) : Feature(scene), mScenery(scenery) {
    onRelease("Brouk", [] {
        if (hotspot("Brouk").cursor() == Cursor::Button)
            gnome().nevi();
    });
    onDrop(Items::fletna, [this](const Drop& drop) { return this->drop(drop); });
    onAction("ListenBrouk", [this](int waypoint) { listen(waypoint); });
    onAction("PlayBrouk", [this](int waypoint) { summon(waypoint); });
    // The start of listening lowers the music and the ambience here, and only at the two ends of
    // the stage. The listening-end callback below brings both back to 1 over the same 1.5 seconds.
    onLabel("NaslouchaStart", [] {
        if (gnome().positionId() != kStageLeft && gnome().positionId() != kStageRight)
            return;
        sounds().playFletna(fmt::format("Psychobrouk/BroukNaslouchani01v{}", rng().rounded(2)));
        music().volumeMusic(0.2, kDuckSeconds);
        atmoLoops().volumeAtmoLoop(kAtmosphere, 0.4, kDuckSeconds);
    });
    onListenEnding([](int waypoint) {
        if (!atBeetle(waypoint))
            return;
        music().volumeMusic(1, kDuckSeconds);
        atmoLoops().volumeAtmoLoop(kAtmosphere, 1, kDuckSeconds);
    });
    // Undoes what listen() switched off. The ripple returns only while the beetle is asleep, since
    // the trance has a ripple of its own.
    onListenComplete([this](int waypoint) {
        if (!atBeetle(waypoint))
            return;
        if (!trance())
            this->scene().ripples().addKruh(*mScenery.middle(), kBeetleRippleAt, kBeetleRipple);
        sensors().enableSensor("Brouk");
        gnome().setEnabled(true);
    });
    onLabel("Visible", [this] { feature<SpiritTrail>().trail().setVisible(true); });
    onLabel("DuchBrouciEnd", [this] { spiritGone(); });
}

/// Where a dropped flute goes: to the mushroom's spirit, to the beetle, or back.
bool BeetleFlute::drop(const Drop& drop) {
    // Refused before any target is looked at: a gnome who is busy, or in the trance a flute that
    // does not glow.
    if (!gnome().enabled() || (trance() && !fletna().isGlowing()))
        return false;
    auto& mushroom = feature<MushroomSpirit>();
    // These four spots count only while the mushroom has its offer open, whereas its spirit below
    // takes the flute without that check.
    if (drop.on("P19") || drop.on("P20") || drop.on("P21") || drop.on("P23"))
        return mushroom.offered() && mushroom.use();
    if (drop.on("DuchHouby"))
        return mushroom.use();
    if (drop.on("Brouk")) {
        if (trance()) {
            scene().onWPAction(gnome().positionId(), "PlayBrouk");
            return true;
        }
        // Standing at either end of the stage he listens at once. From elsewhere he first runs to
        // the right end, except from the antenna platform, where no order is given.
        for (const int place : {kStageLeft, kStageRight})
            if (gnome().isStandingAt(place)) {
                scene().onWPAction(place, "ListenBrouk");
                return true;
            }
        if (!onAntennaPlatform(gnome().WPCurrentId()))
            runTo(kStageRight, "ListenBrouk");
        return false;
    }
    return drop.onVisibleGnome() && dropNearGnome();
}

bool BeetleFlute::dropNearGnome() {
    // The mushroom's spirit comes before the beetle when both could take the flute.
    if (hotspot("DuchHouby").enabled())
        return feature<MushroomSpirit>().use();
    // Without the button cursor the beetle is not to be played to: the gnome shakes it off and the
    // flute is let go, yet the drop counts as handled.
    if (hotspot("Brouk").cursor() != Cursor::Button) {
        gnome().ne();
        inventory().releaseFletna();
        return true;
    }
    const int position = gnome().positionId();
    if (trance()) {
        scene().onWPAction(position, "PlayBrouk");
        return true;
    }
    // From the middle of the stage he has to run to its right end before he listens; at any other
    // position the action starts where he is.
    if (position != kStageMiddle) {
        scene().onWPAction(position, "ListenBrouk");
        return true;
    }
    runTo(kStageRight, "ListenBrouk");
    return false;
}

void BeetleFlute::listen(int waypoint) {
    scene().ripples().removeKruh(kBeetleRipple);
    sensors().disableSensor("Brouk");
    // The side is 1 at the right end of the stage and -1 at any other waypoint.
    gnome().listenFluete(Directions::DIRECTION_UP, waypoint == kStageRight ? 1 : -1, kListeningMs);
    gnome().setEnabled(false);
    music().volumeMusic(0.2, kDuckSeconds);
}

void BeetleFlute::summon(int waypoint) {
    const int place = playingPlace(waypoint);
    // The flute is let go when he has to move, and also where he plays in passing. Dropped at the
    // lever, for example, it gives kAtCord as the place: he releases the flute and runs there, and
    // the order calls summon() again with the new waypoint.
    if (place != waypoint || !isPlayingPlace(waypoint))
        inventory().releaseFletna();
    if (place != waypoint)
        return runTo(place, "PlayBrouk");
    play();
}

/// The beetle's spirit (duch brouci) comes while he plays its tune.
void BeetleFlute::play() {
    // Zoom, the gnome, the antennae's hotspots, the inventory and the trance ripple all stay off
    // until spiritGone(), so whatever is switched off here needs its counterpart there.
    camera().setZoomEnabled(false);
    camera().focusTo(kSpiritView);
    feature<Finale>().endCarousel();
    gnome().playFluete(kPlayingMs);
    gnome().setEnabled(false);
    feature<Antennae>().setHotspotsEnabled(false);
    music().stopMusic(3);
    atmoLoops().volumeAtmoLoop(kPsychoAmbience, 0.5, 5);
    inventory().isHiddenRequired = true;
    scene().ripples().removeKruh(kPsychoRipple);
    sounds().playFletna("Psychobrouk/ZlutaPlanetaPsychobroukPsychoKod");
    auto& spirits = feature<SpiritTrail>();
    spirits.show(*mScenery.middle(), "DuchBrouci",
                 {.spirit = {{708, 257}},
                  .trail = {{330, 120}, 0.7692307692307692},
                  .upScale = 1.3,
                  .fps = kSpiritFps});
    // The trail is made hidden and shown only when the label Visible comes.
    spirits.trail().setVisible(false);
}

// Runs on the label DuchBrouciEnd, not when the playing time is over, so the clip decides when
// control returns.
void BeetleFlute::spiritGone() {
    feature<SpiritTrail>().remove();
    camera().setFocusAC(kCalmSpring);
    gnome().setEnabled(true);
    gnome().noIdle = false;
    camera().setZoomEnabled(true);
    inventory().show(Motion::Animated, Showing::Forced);
    atmoLoops().volumeAtmoLoop(kPsychoAmbience, 1, 3);
    auto& antennae = feature<Antennae>();
    antennae.setAllTrance("NeonBrnk");
    // The antennae can be plucked again only if he stands on their platform; elsewhere their
    // hotspots stay off.
    if (onAntennaPlatform(gnome().WPCurrentId()))
        antennae.setHotspotsEnabled(true);
    scene().ripples().addKruh(*mScenery.middle(), kPsychoRippleAt, kPsychoRipple);
}

} // namespace q3::psychobrouk
