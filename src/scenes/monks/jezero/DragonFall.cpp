/*
 * Runs the fall as a chain of timed steps and sets the clips of dragon and monks to match the
 * saved story. The constructor registers handlers that read Chram.drak and the DrakPad flag on
 * placement, so both must be settled before the stage is built. enter() frames the shot and waits,
 * then raises the DrakPad label, whose handler fall() scrolls the view and, after a second wait,
 * ends in padZatmeni(). One task handle carries both waits in turn.
 */
#include "scenes/monks/jezero/DragonFall.h"

#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/jezero/Layout.h"
#include "scenes/monks/jezero/Scenery.h"
#include "state/States.h"

namespace q3::jezero {

namespace {

constexpr int kOnMountain = 2;
// The half of the dragon that lies in the lake: falling, and fallen.
constexpr int kHalfFalling = 3;
constexpr int kHalfFallen = 2;

/// On the shore, where no walk label does anything.
constexpr int kOffStage = 1;

constexpr Shot kFallStart{0.4, 1, 0};
constexpr Shot kFallEnd{0.95, 0, 0.3};
constexpr double kSlowRampStart = 0.001;
constexpr double kSlowRampSpeed = 0.003;

constexpr double kFallDelay = 1.5;
constexpr double kScrollSeconds = 15;
constexpr Point kFallAt{1103, 568};
constexpr double kAtmosphereFadeIn = 30;
constexpr double kFadeSeconds = 6;

constexpr double kJoyFadeIn = 7.2;

bool falling() {
    return states().Jezero.DrakPad;
}

} // namespace

DragonFall::DragonFall(ScriptedScene& scene, Scenery& scenery) : Feature(scene), mScenery(scenery) {
    onPlaced("DrakStrecha", [](DisplayObject& dragon) { dragon.setVisible(states().Chram.drak == 0); });
    onPlaced("MnisiStrecha", [](DisplayObject& monks) {
        monks.setVisible(states().Chram.drak == kDragonGone && !falling());
    });
    // Until the dragon is gone the clip is left alone; then it stops at frame 3 during the fall
    // and at 2 afterwards.
    onPlaced("PulkaDraka", [](TimelineMovie& half) {
        if (states().Chram.drak == kDragonGone)
            half.gotoAndStop(falling() ? kHalfFalling : kHalfFallen);
    });
    onPlaced({"MonkAPad", "MonkCPad"}, [](TimelineMovie& monk) {
        if (falling())
            monk.nextFrame();
    });
    onPlaced("MonkBPad", [](TimelineMovie& monk) {
        if (falling())
            monk.play();
    });
    sends("DrakPad");
    onLabel("DrakPad", [this] { fall(); });
    // The monks rejoice (radost) as the dragon falls, monk B then with his flute.
    onLabel("Radost", [] {
        // Both voices start at volume 0 and are then raised to full; a sound that yields no
        // channel is skipped.
        for (const std::string_view joy :
             {"Jezero/MonkAaCDRadovaniJezero", "Jezero/MonkBRadovaniJezeroBezFletny"})
            if (const Ref<SoundChannel> channel = sounds().playSound(joy, 0))
                sounds().volumeChannel(channel, 1, kJoyFadeIn);
    });
    onLabel("BRadost", [] { sounds().playSound("Jezero/MonkBRadovaniJezeroSFletnou"); });
}

void DragonFall::enter() {
    inventory().hide();
    // Off the stage he still stands on a waypoint, so that the game saves itself during the fall and a
    // resumed game replays it.
    gnome().moveToWaypoint(kOffStage);
    gnome().removeFromParent();
    gnome().stopAll();
    camera().setZoomEnabled(false);
    sensors().disableAllSensors();
    camera().focusTo(kFallStart, Motion::AtOnce);
    // The ramp is slowed between the two shots: the first is taken at once, and the second then
    // sets out from it at the slow pace.
    camera().spring.focusACStart = kSlowRampStart;
    camera().spring.focusACSpeed = kSlowRampSpeed;
    camera().focusTo(kFallEnd);
    mScenery.mountainClip().gotoAndStop(kOnMountain);
    assets().setSoundGroupVolume("S", 0);
    mScenery.showMoonMirror(false);
    mDelay.replace(after(kFallDelay, [this] { scene().onAnimLabel(nullptr, "DrakPad"); }));
    // LakeMusic::begin(), which otherwise starts this loop, is not called on this way in.
    atmoLoops().playAtmoLoop(kAtmosphere, 1, kAtmosphereFadeIn);
}

void DragonFall::startMusic() {
    music().playMusic(kRingMusic);
}

void DragonFall::fall() {
    mScenery.scroll(kMountainView, kLakeView, kScrollSeconds);
    global().currentScene()->addAnimation(mScenery.stage(), "DrakPad", kFallAt);
    // The wait equals the scroll time, so the fade begins 1.5 + 15 = 16.5 seconds after enter().
    mDelay.replace(after(kScrollSeconds, [this] { padZatmeni(); }));
}

void DragonFall::padZatmeni() {
    global().zatmeni(Fade::ToBlack, kFadeSeconds, "Zahrady", "DrakPad", Atmo::Stop);
    sounds().stopLastLongChanels(kFadeSeconds);
}

} // namespace q3::jezero
