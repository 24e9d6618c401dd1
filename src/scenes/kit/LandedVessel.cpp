#include "scenes/kit/LandedVessel.h"

#include "scenes/kit/Kit.h"
#include "state/States.h"

#include <cmath>

namespace q3 {

namespace {

constexpr int kFrameAfterExit = 25;
constexpr double kBreathSpread = 0.3;

} // namespace

LandedVessel::LandedVessel(ScriptedScene& scene, const VesselSite& site)
    : Feature(scene), mSite(site), mHolder(make<ClipSlot>(site.holder)) {
    onPlaced("SkretKokpit", [this](Container& seat) { mCockpit = seat; });
    const auto onGesture =
        site.cockpitGesture == VesselSite::Gesture::Tap ? &LandedVessel::onTap : &LandedVessel::onRelease;
    (this->*onGesture)("UfoVystup", [this] { askToGetOut(); });
    (this->*onGesture)("UfoOdlet", [this] { askToTakeOff(); });
    onLabel("sndDech", [this] { breathe(); });

    onLabel("UfoPristalo", [this] { replacePrasivkaAnim("UfoUsedlo"); });
    onLabel({"UfoStoji", "PristaniKonec"}, [this] { replacePrasivkaAnim("UfoNafouknuti"); });
    onLabel("UfoNafouknuty", [this] {
        replacePrasivkaAnim("UfoDycha").gotoAndPlay(mSite.inflatedFrame);
        seatGnome();
    });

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

    onLabel("UfoOdlet", [this] { flyOff(); });
    onLabel("UfoOdleta", [this] { leave(); });
}

TimelineMovie& LandedVessel::replacePrasivkaAnim(std::string_view name) {
    return mHolder->show(name, placementOf(name));
}

Placement LandedVessel::placementOf(std::string_view clip) const {
    return clip == mSite.landingClip ? mSite.landing : mSite.clip;
}

void LandedVessel::askToGetOut() {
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
    const bool facesHatch = gnome().poseDirection() == kRight;
    gnome().startAnimation(facesHatch || mSite.boarding == VesselSite::Boarding::Hop ? "Poskok" : "Otocka");
    sounds().playSoundVariation("Univerzal/SkretJo01v", 3);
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

double LandedVessel::breathByDistance(double radius, double offset) const {
    const double distance = std::abs(gnome().getPosition(*mHolder).x + offset);
    return (radius - distance) / radius - kBreathSpread * rng().next();
}

double LandedVessel::breathFromInside() {
    return 0.7 - kBreathSpread * rng().next();
}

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
