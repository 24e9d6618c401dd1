/*
 * Runs the way into the burrow and back out of it. A touch becomes the action "Dira", which either
 * walks the gnome to the hole or drops him in. The opened state is kept in the game's states, so a
 * later entry can show the end of the opening at once. On the way out a clip plays the climb while
 * the gnome himself stays hidden.
 */
#include "scenes/space/mesicek/surface/Hole.h"

#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Layout.h"
#include "scenes/space/mesicek/Views.h"
#include "scenes/space/mesicek/surface/Surface.h"
#include "state/States.h"

namespace q3::mesicek {

namespace {

constexpr Placement kShaftPlace{{1368, 597}};
constexpr Placement kClimberPlace{{1332.4, 525.6}, 0.625};
constexpr double kOpeningFps = 12;
constexpr int kOpenFrame = 5;
constexpr std::string_view kLeap = "Univerzal/SkritekSkokOdraz01";
constexpr std::string_view kJump = "Univerzal/SkritekSkok";

} // namespace

Hole::Hole(ScriptedScene& scene)
    : Feature(scene), mShaft(make<ClipSlot>(kShaftPlace)), mClimber(make<ClipSlot>(kClimberPlace)) {
    onEnter("P7", [] { gnome().sndJump = kLeap; });
    // Towards the hole's exit he keeps the leap sound; towards another waypoint the ordinary jump
    // returns.
    onLeave("P7", [](int next) {
        gnome().sndJump = next == kHoleExit ? kLeap : kJump;
        gnome().requirePoseDirection = 0;
    });
    onEnter({"P7", "P8", "P9"}, [] { sensors().enableSensor("Dira"); });
    onLeave({"P7", "P8", "P9"}, [] { sensors().disableSensor("Dira"); });

    onRelease("Dira", [this] { onTouched(); });
    onAction("Dira", [this](int waypoint) { jumpIn(waypoint); });
    // The opening clip runs until this label. The rim stays hidden up to here, as it belongs to
    // the open hole.
    onLabel("DiraOtevrena", [this](TimelineMovie& shaft) {
        shaft.stop();
        mRim->setVisible(true);
    });
    onLabel("VenkuZDiry", [this] { onClimbedOut(); });
}

void Hole::build(Container& layer) {
    layer.addChild(mShaft);
    TimelineMovie& shaft = mShaft->show("DiraAnim");
    shaft.setFps(kOpeningFps);
    shaft.stop();
    mRim = addImage(layer, "Mesicek/MesicekPovrch/Dira5Krytka", {{1320, 547}});
    mRim->setVisible(false);
}

void Hole::open() {
    markOpen();
    mShaft->clip().play();
    // A gnome already standing here will not enter the waypoint again, so the sensor is switched
    // on directly.
    if (gnome().isStandingAt(kAtHole))
        sensors().enableSensor("Dira");
    // Saved at once: a game that ended before his next idle pastime had the star to solve again.
    global().autosave(Autosave::Forced);
}

// Reaches the state that open ends in, without playing the clip.
void Hole::showOpen() {
    markOpen();
    mShaft->clip().gotoAndStop(kOpenFrame);
    mRim->setVisible(true);
}

// The climber's clip stands in for the hidden gnome until the label "VenkuZDiry" leads to
// onClimbedOut.
void Hole::letGnomeOut() {
    showOpen();
    gnome().hide();
    feature<Surface>().layer().addChild(mClimber);
    mClimber->show("ZDiry").setLoop(false);
    gnome().isEnabledFocus = true;
    camera().setZoomEnabled(true);
}

void Hole::markOpen() {
    states().Mesicek.diraOtevrena = true;
    hotspot("Dira").setCursor(Cursor::Down);
}

void Hole::onTouched() {
    if (!states().Mesicek.diraOtevrena)
        return gnome().nevi();
    act("Dira");
    touchFeedback().displayTouchCursor(Cursor::Down, Repeat::Suppressed);
}

void Hole::jumpIn(int waypoint) {
    if (waypoint != kAtHole) {
        // He would drop the order, and then stay disabled for good.
        if (gnome().isTurning() || gnome().cannotAct())
            return;
        gnome().setEnabled(false);
        // The order is given again on arrival, now with kAtHole, and so takes the path below.
        return gnome().walkToAndDo(kAtHole, "Dira");
    }
    // Below the rim in the layer, he disappears behind the front edge as he drops.
    insertBelow(*mRim, gnome());
    gnome().isEnabledFocus = false;
    gnome().onSensorPressed(kInHole, Order::Forced);
    atmoLoops().stopAtmoLoop(kOuterAtmosphere, 1.5);
    feature<Views>().fadeOver(1.2, kFromSurface);
}

void Hole::onClimbedOut() {
    mClimber->clear();
    gnome().setDirection(kLeft);
    gnome().moveToWaypoint(kHoleExit, kAtHole);
    gnome().show();
    // Puts him above the rim again, the opposite of what jumpIn does.
    feature<Surface>().putGnome();
    global().autosave(Autosave::Forced);
}

} // namespace q3::mesicek
