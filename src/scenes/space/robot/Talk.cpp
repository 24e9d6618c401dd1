/*
 * Runs the talk from the touch on the sitting robot to the fade into the fight. The action walks
 * the gnome to his place and shows the bubble, whose clip drives his gestures by labels. When the
 * bubble bursts, a flag lets the robot leave at its next waiting point, and the end of its flight
 * starts the fade that Fight listens for.
 */
#include "scenes/space/robot/Talk.h"

#include "scenes/kit/GnomeDouble.h"
#include "scenes/kit/Kit.h"
#include "scenes/space/robot/Guard.h"
#include "scenes/space/robot/Layout.h"
#include "scenes/space/robot/Vessel.h"
#include "state/States.h"

namespace q3::robot {

namespace {

constexpr BubbleClip kBubble{"Bublina", {512, 512, {159, 350}}};
constexpr Point kBubblePosition{591, 782};

/// From here on the player only looks on.
void watch(Gaze gaze) {
    gnome().setEnabled(false);
    gnome().noIdle = true;
    gnome().iKoukaNahoruPrefered = gaze;
    inventory().hide();
}

void stepAndLookUp(int waypoint) {
    // watch() has disabled him by the time these steps come, so they are given as forced orders.
    gnome().onSensorPressed(waypoint, Order::Forced);
    gnome().iKoukaNahoruPrefered = Gaze::Up;
}

} // namespace

Talk::Talk(ScriptedScene& scene, Container& layer, Guard& guard)
    : Feature(scene), mGuard(guard), mLayer(layer), mBubble(scene) {
    onRelease("RobotSed", [this] {
        camera().focusTo(kRobotView);
        act("Bublina");
    });
    onAction("Bublina", [this](int waypoint) { begin(waypoint); });
    addGnomesPart();
    onLabel("BublinaPraska", [this] { end(); });

    // The robot can only set off where its clip waits (ceka), and the picture fades as it vanishes (mizi).
    onLabel("RobCeka", [this] {
        // The wait label can come before the talk is over, so it does nothing until end() has set
        // the flag.
        if (mRobOdlet)
            depart();
    });
    // No level is named, so the scene stays loaded and Fight takes it over when the fade ends.
    onLabel("RobMizi", [] { global().zatmeni(Fade::ToBlack, 1.6, {}, kToFight); });
}

/// He has shown it (ukazal), steps forward (vpred), nods, steps back (zpet) and bolts (prcha).
void Talk::addGnomesPart() {
    // His path through these labels is from waypoint 4 to 5, back to 4 and then to 3. The double
    // retires first, so that the gnome himself is on stage for it.
    onLabel("SUkazal", [this] {
        gnome().requirePoseDirection = kRight;
        feature<GnomeDouble>().retire();
        watch(Gaze::High);
    });
    onLabel("SVpred", [] {
        gnome().setForceWalk(true);
        gnome().onSensorPressed(kStepForward, Order::Forced);
    });
    onLabel("SAno1", [] { gnome().iKoukaNahoruPrefered = Gaze::Up; });
    onLabel("SAno2", [] { gnome().iKoukaNahoruPrefered = Gaze::Ahead; });
    onLabel("SZpet", [] { stepAndLookUp(kTalkingPlace); });
    onLabel("SPrcha", [] {
        // The forced walk from the step forward is lifted before the run is forced.
        gnome().setForceWalk(false);
        gnome().setForceRun(true);
        stepAndLookUp(kStepBack);
        sounds().playSound("Univerzal/SkretLek01v2");
    });
}

void Talk::resume() {
    // The robot's clip already stands at Leaving in this case, and the departure flag stays false,
    // so its labels do not make it depart again.
    if (states().Robot.robot != Leaving)
        return;
    watch(Gaze::Up);
    camera().setZoomEnabled(false);
    camera().focusTo(kWholeScene, Motion::AtOnce);
}

void Talk::begin(int waypoint) {
    // Touched from waypoint 3, say, he first walks to 4, and the same action then calls this again
    // with 4.
    if (waypoint != kTalkingPlace) {
        gnome().walkToAndDo(kTalkingPlace, "Bublina");
        camera().focusTo(kTalkApproach);
        return;
    }
    gnome().stopWalk();
    feature<GnomeDouble>().standIn(kDoubleTalking);
    // Keeps another touch on the robot from starting the talk again.
    sensors().disableSensor("RobotSed");
    feature<Vessel>().dechVolume = Vessel::kHushed;
    mBubble.show(kBubble, mLayer, kBubblePosition);
    gnome().setEnabled(true);
    atmoLoops().stopAtmoLoop(kBassLoop, 13);
}

void Talk::end() {
    SpeechBubble::burst();
    gnome().iKoukaNahoruPrefered = Gaze::Ahead;
    mRobOdlet = true;
    // The robot is not moved on here: its present clip is hurried to the wait label, where
    // depart() is called.
    mGuard.hurry();
}

void Talk::depart() {
    mGuard.leave();
    camera().setZoomEnabled(false);
    camera().focusTo(kWholeScene);
}

} // namespace q3::robot
