/*
 * Fits the shared LandedVessel to the gardens. The constructor registers handlers for clips that
 * the layers place, so it has to run before the layers are built, while addTo needs the finished
 * main layer and has to come before anyone steps out in the ceremony. The scene then begins with
 * land, park or resumeAboard. Later touches on the vessel reach onTouchedAt, and the overrides add
 * the gardens' sensors, music and camera to the steps of LandedVessel. The ceremony flag changes
 * how the landing ends and where he steps out.
 */
#include "scenes/monks/zahrady/Vessel.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Exhaust.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/MusicChain.h"
#include "scenes/monks/zahrady/Depths.h"
#include "scenes/monks/zahrady/Layout.h"
#include "scenes/monks/zahrady/Organ.h"
#include "state/States.h"

namespace q3::zahrady {

namespace {

// No landing clip is named here, so land plays the one that VesselSite gives by default.
constexpr VesselSite kSite{.holder = {{266.75, 823.1}, 0.84},
                           .clip = {{5.55, 0}},
                           .landing = {{0, -139.5}},
                           .exitClip = "UfoVystup2",
                           .cockpitWaypoint = kCockpit,
                           .inflatedFrame = 15,
                           .takeOffTag = "Zahrady",
                           .takeOffFadeSeconds = 1.5,
                           .atmosphereFadeSeconds = 1.5,
                           .breathRadius = 1030,
                           .breathOffset = 31,
                           .breathInside = VesselSite::BreathInside::WhileSeated,
                           .breathGain = VesselSite::BreathGain::Everywhere};

constexpr Shot kAboardShot{0.9125171769846024, -0.5318576388888889, 0.32};
constexpr int kRingShown = 2;
constexpr int kRingLaid = 3;
constexpr Point kBadgeFrom{258, 530};
constexpr Point kBadgeTo{258, 360};
constexpr double kMusicOut = 6;
constexpr double kAtmosphereOutside = 0.6;
constexpr double kAtmosphereFade = 6;
/// During the ceremony he climbs out at once, and the breathing dies away.
constexpr int kClimbingOut = 11;
constexpr double kBreathDiesAway = 6;

} // namespace

Vessel::Vessel(ScriptedScene& scene, Depths& depths, bool ceremony)
    : LandedVessel(scene, kSite), mDepths(depths), mCeremony(ceremony) {
    onRelease("Prasivka", [this] { onTouchedAt(gnome().positionId()); });
    onAction("Prasivka", [this](int waypoint) { onTouchedAt(waypoint); });
    onPlaced("UfoPr", [this](TimelineMovie& ring) {
        mRing = ring;
        // A ring laid earlier stands at frame 2 from the start. In the ceremony the clip is left
        // alone, because showRing plays it from frame 3.
        if (states().Chram.ufoPrsten && !mCeremony)
            ring.gotoAndStop(kRingShown);
    });
    onPlaced("UfoPrDraty", [this](DisplayObject& wires) {
        mWires = wires;
        wires.setVisible(states().Chram.ufoPrsten);
    });
    onPlaced("UfoStin", [this](DisplayObject& shadow) { mShadow = shadow; });
    // The scene can end while the shadow is hidden, so it is shown again on disposal.
    onDispose([this] { setShadowVisible(true); });
}

void Vessel::addTo(Container& layer) {
    mLayer = &layer;
    // The shared landing clip steers no smoke but at its touchdown.
    auto& exhaust = scene().add<Exhaust>(layer, "Zahrady/ZahradyMain/Smoke");
    useExhaust(exhaust);
    onLabel("PristaniZem", [&exhaust] { exhaust.pause(); });
    mDepths.put(holder(), Depths::Mark::Salat5, -10);
}

void Vessel::land() {
    replacePrasivkaAnim(kSite.landingClip);
    // He waits hidden at the boarding waypoint, the place from which stepOut lets him walk off.
    gnome().moveToWaypoint(kBoarding);
    gnome().hide();
    sensors().disableAllSensors();
}

void Vessel::park() {
    replacePrasivkaAnim("UfoDycha");
}

/// Aboard as he was saved, with only the vessel's hotspots to touch.
void Vessel::resumeAboard() {
    gnome().moveToWaypoint(kCockpit, -1, kLeft);
    sensors().disableAllSensors();
    seatGnome();
    camera().focusTo(kAboardShot, Motion::AtOnce);
}

void Vessel::bringBack() {
    carryInto(*holder());
    // The slot is found as the holder's last child, so nothing may be added to the holder between
    // carryInto and this line. An empty slot is left as it is; otherwise its first clip gets its x
    // of 5.55 back.
    const Ref<Container> slot = Ref(holder()->childAt(holder()->numChildren() - 1)).cast<Container>();
    if (slot->numChildren() > 0)
        slot->childAt(0)->setX(kSite.clip.at.x);
}

void Vessel::showRing() {
    if (mRing)
        mRing->gotoAndPlay(kRingLaid);
    if (mWires)
        mWires->setVisible(true);
    holder()->setVisible(true);
    setShadowVisible(true);
}

void Vessel::setShadowVisible(bool visible) const {
    if (mShadow)
        mShadow->setVisible(visible);
}

// At the boarding waypoint he asks to board. From 1 to 4 he walks there first and the same action
// brings him back here, which is why kBoarding is tested before the range. In both cases the
// sensor goes off, so a second touch can't ask again meanwhile. In the cockpit a touch means
// getting out, and anywhere else he answers with nevi.
void Vessel::onTouchedAt(int waypoint) {
    if (waypoint == kBoarding) {
        touchFeedback().displayTouchCursor(Cursor::Up, Repeat::Suppressed);
        askToBoard();
        return sensors().disableSensor("Prasivka");
    }
    if (waypoint >= 1 && waypoint <= 4) {
        gnome().walkToAndDo(kBoarding, "Prasivka");
        return sensors().disableSensor("Prasivka");
    }
    if (waypoint == kCockpit)
        return askToGetOut();
    gnome().nevi();
}

// The ceremony skips the base step altogether and joins the exit clip at frame 11, fading the
// breathing to 0 over 6 seconds.
void Vessel::inflated() {
    if (!mCeremony)
        return LandedVessel::inflated();
    replacePrasivkaAnim(kSite.exitClip).gotoAndPlay(kClimbingOut);
    animate(kBreathDiesAway).to(dechVolume, 0);
}

void Vessel::seatGnome() {
    LandedVessel::seatGnome();
    camera().setZoomEnabled(true);
}

/// Nothing of the gardens answers while he climbs in.
void Vessel::climbIn() {
    LandedVessel::climbIn();
    sensors().disableAllSensors();
}

void Vessel::stepOut() {
    gnome().show();
    if (mCeremony) {
        // Adding him again puts him on top of the main layer. The early return leaves the sensors
        // as land set them, all off.
        mLayer->addChild(gnome());
        gnome().moveToWaypoint(kBoarding, kCeremonySpot, kRight);
        gnome().setEnabled(false);
        return;
    }
    gnome().moveToWaypoint(kBoarding, -1, kRight);
    mDepths.putGnome(Depths::Mark::Salat5, -10);
    // Music that is already playing is kept, and the atmosphere's volume with it.
    if (!music().currentMusic()) {
        music().playMusic(kAmbient);
        atmoLoops().volumeAtmoLoop(kAtmosphere, kAtmosphereOutside, kAtmosphereFade);
    }
    // Everything is switched on at once, so the four that must stay quiet have to be switched off
    // afterwards. The organ then settles its keyboard hotspots itself, and must come last or this
    // would undo its choice.
    sensors().enableAllSensors();
    sensors().disableSensors({"Ovladac", "Paka", "UfoVystup", "UfoOdlet"});
    feature<Organ>().refreshKeyboardHotspots();
}

void Vessel::startUp() {
    LandedVessel::startUp();
    if (states().Chram.ufoPrsten)
        global().addAchievement("Prstenec", *mLayer, kBadgeFrom, kBadgeTo);
}

void Vessel::leave() {
    // A delayed piece is cancelled first, or it could start after the stop. The finale is spared
    // and plays on through the take-off.
    music().cancelDelayMusicSound();
    if (music().currentMusicName() != monks::kFinale)
        music().stopMusic(kMusicOut);
    LandedVessel::leave();
}

} // namespace q3::zahrady
