/*
 * Runs the vessel's visit as a chain of clips in one slot: labels in each clip call the handlers
 * registered in the constructor, and these show the next clip or move the gnome. A touch on a
 * hotspot only records a request in mPending, which is acted on when a later label allows it. The
 * cockpit container comes with the clips, so the gnome can be seated only once it has been placed.
 * Breath and exhaust hang on the same labels.
 */
#include "scenes/kit/LandedVessel.h"

#include "scenes/kit/Exhaust.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <cmath>
#include <utility>

namespace q3 {

namespace {

constexpr int kFrameAfterExit = 25;
constexpr double kBreathSpread = 0.3;

} // namespace

LandedVessel::LandedVessel(ScriptedScene& scene, const VesselSite& site)
    : Feature(scene), mSite(site), mHolder(make<ClipSlot>(site.holder)), mSlot(mHolder) {
    // Each placement replaces mCockpit, so the gnome goes into the seat placed last; before the
    // first one it is empty and putIntoCockpit() does nothing.
    onPlaced("SkretKokpit", [this](Container& seat) { mCockpit = seat; });
    const auto onGesture =
        site.cockpitGesture == VesselSite::Gesture::Tap ? &LandedVessel::onTap : &LandedVessel::onRelease;
    (this->*onGesture)("UfoVystup", [this] { askToGetOut(); });
    (this->*onGesture)("UfoOdlet", [this] { askToTakeOff(); });
    onLabel("sndDech", [this] { breathe(); });

    if (site.touchdownFps > 0)
        onLabel("PristaniZem", [fps = site.touchdownFps](TimelineMovie& landing) { landing.setFps(fps); });
    onLabel("UfoPristalo", [this] { replacePrasivkaAnim("UfoUsedlo"); });
    onLabel(site.landingEnd, [this] { replacePrasivkaAnim("UfoNafouknuti"); });
    onLabel("UfoNafouknuty", [this] { inflated(); });

    onLabel("moznyVystup", [this] { onChanceToOpen(); });
    onLabel("SkretVystoupil", [this] { stepOut(); });
    onLabel("UfoVystoupil", [this] {
        gnome().requirePoseDirection = 0;
        replacePrasivkaAnim("UfoDycha").gotoAndPlay(kFrameAfterExit);
    });

    onLabel("moznyNastup", [this] {
        if (mPending == Request::Boarding)
            climbIn();
    });
    onLabel("UfoNastoupil", [this] {
        replacePrasivkaAnim("UfoDycha");
        seatGnome();
    });

    onLabel("UfoOdlet", [this] {
        const bool mayStruggle = mSite.recovery == VesselSite::Recovery::AfterStruggle;
        // heldDown() is asked only at a site with AfterStruggle, since the "UfoBojEnd" handler
        // that leads out of a struggle is registered only there.
        mayStruggle&& heldDown() ? struggle() : flyOff();
    });
    onLabel("UfoOdleta", [this] { leave(); });
    if (site.recovery == VesselSite::Recovery::AfterStruggle) {
        onLabel("UfoBojEnd", [this] {
            // Kept until "UfoSkretVstal", where the exchange clears it, so that a gnome who stands
            // up without a struggle before it does not shrug.
            mShrugWhenSeated = true;
            replacePrasivkaAnim("UfoSkretVstava");
        });
    }
    if (site.recovery != VesselSite::Recovery::None) {
        onLabel("UfoSkretVstal", [this] {
            replacePrasivkaAnim("UfoDycha").gotoAndPlay(mSite.stoodUpFrame);
            seatGnome();
            if (std::exchange(mShrugWhenSeated, false))
                gnome().nevi();
        });
    }
}

TimelineMovie& LandedVessel::replacePrasivkaAnim(std::string_view name) {
    return mSlot->show(name, placementOf(name));
}

// Only mSlot changes: holder() still gives the first slot, and breathByDistance() still measures
// from it. The local Ref keeps the clip alive while it changes parents.
void LandedVessel::carryInto(Container& carrier) {
    const Ref<ClipSlot> slot = carrier.emplaceChild<ClipSlot>();
    if (!mSlot->empty()) {
        const Ref<TimelineMovie> clip(mSlot->clip());
        clip->setPosition({});
        slot->addChild(clip);
    }
    mSlot = slot;
}

// The handlers keep a reference to the exhaust, so it must outlive them. A fade of 0 removes it at
// once.
void LandedVessel::useExhaust(Exhaust& exhaust, Steering steering, double fadeSeconds) {
    onLabel(mSite.landingEnd, [&exhaust, fadeSeconds] {
        if (fadeSeconds > 0)
            exhaust.fadeOut(fadeSeconds);
        else
            exhaust.remove();
    });
    if (steering == Steering::None)
        return;
    exhaust.obeySmokeLabels();
    onLabel("PristaniZem", [&exhaust] { exhaust.pause(); });
    if (mSite.recovery == VesselSite::Recovery::AfterStruggle)
        onLabel("UfoBojEnd", [&exhaust] { exhaust.pause(); });
    onLabel("UfoVystoupil", [&exhaust] { exhaust.remove(); });
}

Placement LandedVessel::placementOf(std::string_view clip) const {
    return clip == mSite.landingClip ? mSite.landing : mSite.clip;
}

void LandedVessel::askToGetOut() {
    // Off until enableCockpitHotspots(), so that a second touch does not replace the request while
    // it waits.
    disableVesselHotspots();
    hotspot("Prasivka").setCursor(Cursor::Up);
    request(Request::Exit);
    gnome().ano();
    touchFeedback().displayTouchCursor(Cursor::Down);
}

void LandedVessel::askToTakeOff() {
    disableVesselHotspots();
    request(Request::TakeOff);
    gnome().ano();
    touchFeedback().displayTouchCursor(Cursor::Up);
}

void LandedVessel::askToBoard() {
    gnome().setEnabled(false);
    request(Request::Boarding);
    // With TurnOrHop a gnome facing left plays "Otocka" and one facing right "Poskok"; with Hop it
    // is "Poskok" either way. The climb itself waits for "moznyNastup".
    const bool facesHatch = gnome().poseDirection() == kRight;
    gnome().startAnimation(facesHatch || mSite.boarding == VesselSite::Boarding::Hop ? "Poskok" : "Otocka");
    sounds().playSoundVariation("Univerzal/SkretJo01v", 3);
}

void LandedVessel::inflated() {
    replacePrasivkaAnim("UfoDycha").gotoAndPlay(mSite.inflatedFrame);
    seatGnome();
}

void LandedVessel::seatGnome() {
    gnome().startAnimation("nuda");
    gnome().requirePoseDirection = kLeft;
    gnome().setDirection(kLeft);
    gnome().moveToWaypoint(mSite.cockpitWaypoint);
    putIntoCockpit();
    enableCockpitHotspots();
    gnome().show();
}

void LandedVessel::climbOut() {
    takeGnomeOff();
    replacePrasivkaAnim(mSite.exitClip);
}

void LandedVessel::climbIn() {
    // Cleared so that another "moznyNastup" does not start the climb again.
    mPending = Request::None;
    replacePrasivkaAnim(states().Chram.ufoPrsten ? "UfoNastup2" : "UfoNastup");
    gnome().hide();
}

void LandedVessel::startUp() {
    takeGnomeOff();
    replacePrasivkaAnim("UfoStartuje");
}

void LandedVessel::flyOff() {
    replacePrasivkaAnim("UfoOdlet");
}

void LandedVessel::struggle() {
    replacePrasivkaAnim("UfoBoj");
}

void LandedVessel::leave() {
    global().zatmeni(Fade::ToBlack, mSite.takeOffFadeSeconds, "Vesmir", mSite.takeOffTag);
    atmoLoops().stopAllAtmoLoop(mSite.atmosphereFadeSeconds);
}

void LandedVessel::request(Request what) {
    mPending = what;
    if (what != Request::None)
        gnome().noIdle = true;
}

void LandedVessel::putIntoCockpit() {
    if (mCockpit)
        mCockpit->addChild(gnome());
}

void LandedVessel::takeGnomeOff() {
    mPending = Request::None;
    gnome().hide();
    gnome().removeFromParent();
}

void LandedVessel::enableCockpitHotspots() {
    hotspot("Prasivka").setCursor(Cursor::Down);
    sensors().enableSensors({"Prasivka", "UfoOdlet", "UfoVystup"});
}

void LandedVessel::disableVesselHotspots() {
    sensors().disableSensors({"Prasivka", "UfoOdlet", "UfoVystup"});
}

// A gnome without a parent, as takeGnomeOff() leaves him, counts as inside. With a dechVolume of
// 0.5, an inside breath of 0.6 stays 0.6 under OutsideOnly and becomes 0.3 under Everywhere.
double LandedVessel::breathVolume() {
    const bool seated = mSite.breathInside == VesselSite::BreathInside::WhileSeated &&
                        gnome().atPosition() == mSite.cockpitWaypoint;
    if (!gnome().parent() || seated)
        return (mSite.breathGain == VesselSite::BreathGain::Everywhere ? dechVolume : 1) * breathFromInside();
    if (mSite.breathRadius <= 0)
        return 0;
    return dechVolume * breathByDistance(mSite.breathRadius, mSite.breathOffset);
}

// At radius 400 and distance 100 the base is 0.75, and a draw of 0.5 takes off 0.15, which gives
// 0.6. Far enough out the result is negative, which breathe() treats as silence. The radius must
// not be 0.
double LandedVessel::breathByDistance(double radius, double offset) const {
    const double distance = std::abs(gnome().getPosition(*mHolder).x + offset);
    return (radius - distance) / radius - kBreathSpread * rng().next();
}

double LandedVessel::breathFromInside() {
    return 0.7 - kBreathSpread * rng().next();
}

// A boarding request stays pending here, because it is answered on "moznyNastup" instead.
void LandedVessel::onChanceToOpen() {
    if (mPending == Request::Exit)
        climbOut();
    else if (mPending == Request::TakeOff)
        startUp();
}

void LandedVessel::breathe() {
    if (const double volume = breathVolume(); volume > 0)
        sounds().playSoundVariation("UniverzalPrasivka/PrasivkaDech", 7, volume);
}

} // namespace q3
