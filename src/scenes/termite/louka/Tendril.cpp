/*
 * Moves the tendril's two clips, one behind and one in front of the vessel, and plays the gnome's
 * attempts to get rid of it. Both attempts start from waypoint 12, swap the gnome for a double and
 * wait for a label from the animation before going on. A pull ends where it began. Pouring sets
 * volnyUfo, sends him running to 13, and gives control back only when the back clip has finished.
 */
#include "scenes/termite/louka/Tendril.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/core/Log.h"
#include "game/core/camera/Camera.h"
#include "game/pathfinding/Graph.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/louka/Layout.h"
#include "state/States.h"

namespace q3::louka {

namespace {

constexpr Placement kDouble{{1612.4, 693.9}, 0.735977};
constexpr double kPouringFps = 12;
constexpr double kCloseEnough = 0.5;
constexpr Shot kPouringShot{-0.7673267326732673, -0.15, 0.5};

bool freed() {
    return states().Louka.volnyUfo;
}

} // namespace

Tendril::Tendril(ScriptedScene& scene) : Feature(scene), mDouble(make<ClipSlot>(kDouble)) {
    // The clips belong to the vessel's timeline and are null until it places them, so each use has
    // to check first.
    onPlaced("SlahounBack", [this](TimelineMovie& clip) { mBack = clip; });
    onPlaced("SlahounFront", [this](TimelineMovie& clip) { mFront = clip; });
    onLabel("SlahounBackDrzi", [this] { goBack(BackHolds); });
    onLabel("SlahounFrontDrzi", [this] { goFront(FrontHolds); });
    onLabel("SlahounFront", [this] { goFront(FrontGrips); });

    onEnter({"P11", "P12", "P13", "P15"}, [] { sensors().setSensorEnabled("Slahoun", !freed()); });
    onLeave({"P11", "P15"}, [](int toward) {
        if (toward == kGhostSpot)
            sensors().disableSensor("Slahoun");
    });

    onRelease("Slahoun", [this] { act("Slahoun"); });
    onAction("Slahoun", [this](int waypoint) { pull(waypoint); });
    onLabel("SlahounTahal", [this] { pulled(); });

    onDrop(Items::salek, {"Slahoun", "Prasivka", "P12"}, [this](const Drop& drop) { return takeCup(drop); });
    onAction("SlahounZaleva", [this] { pour(); });
    onLabel("Zalivan", [this] {
        goBack(BackPoured);
        goFront(FrontPoured);
    });
    onLabel("SlahounZalil", [this] { poured(); });
    onAction("Utekl", [this] { ranAway(); });
    onLabel("SlahounFrontPryc", [this] {
        goFront(FrontGone);
        if (mFront)
            mFront->setVisible(false);
    });
    onLabel("SlahounBackPryc", [this] {
        goBack(BackGone);
        if (mBack)
            mBack->setVisible(false);
        // The end of the whole pouring: takeCup disabled the gnome and perhaps the zoom, and this
        // is where both are given back. The tendril's own hotspot stays off.
        gnome().radost();
        gnome().setEnabled(true);
        camera().setZoomEnabled(true);
        sensors().enableSensor("Prasivka");
    });
}

void Tendril::hold() {
    show(BackHolds, FrontHolds);
}

void Tendril::await() {
    show(BackWaits, 0);
}

void Tendril::resist() {
    if (freed())
        return;
    goBack(BackResists);
    goFront(FrontResists);
}

/// Hidden once it has let go.
void Tendril::show(int back, int front) {
    // A front value of 0 leaves that clip on its present frame, as await does; real frames start
    // at 1. Visibility is set even when it has let go, because that is what hides the clips on a
    // later visit.
    for (TimelineMovie* clip : {mBack.get(), mFront.get()}) {
        if (clip)
            clip->setVisible(!freed());
    }
    if (freed())
        return;
    goBack(back);
    if (front > 0)
        goFront(front);
}

/// A clip that the vessel's timeline has not placed cannot be moved: that is said, and nothing happens.
void Tendril::goBack(int frame) {
    if (!mBack)
        return q3::log("The tendril's back clip is not placed yet");
    mBack->gotoAndStop(frame);
}

void Tendril::goFront(int frame) {
    if (!mFront)
        return q3::log("The tendril's front clip is not placed yet");
    mFront->gotoAndStop(frame);
}

void Tendril::pull(int waypoint) {
    // From elsewhere he is sent to 12 with the same action, which calls this method again with
    // waypoint 12 and then goes on to the pull itself.
    if (waypoint != kBoarding) {
        gnome().walkToAndDo(kBoarding, "Slahoun");
        return sensors().disableSensor("Slahoun");
    }
    showDouble("SlahounTaha", 0);
    goBack(BackPulled);
}

void Tendril::pulled() {
    mDouble->clear();
    mDouble->removeFromParent();
    gnome().setPoseDirection(kLeft);
    gnome().show();
    gnome().nevi();
    sensors().enableSensors({"Slahoun", "Prasivka"});
}

/// Only on the tendril or beside it; he pours from 12, and walks there first from anywhere else. He waits
/// for the pouring only once he is sure to get there: from the cockpit no way leads, and the cup is refused.
bool Tendril::takeCup(const Drop& drop) {
    if (gnome().WPCurrentId() == kCockpit)
        return false;
    // If he cannot pour on the spot, the cup goes back to the inventory while he walks. Disabling
    // him is safe to undo only through the pouring, so the goal is checked again after sendToPour:
    // unless it is 12 by then, he keeps his freedom and the drop simply ends with the cup
    // returned.
    if (!actAt(kBoarding, "SlahounZaleva")) {
        drop.giveBack();
        // A turn lets the order pass by: he stops and is sent there all the same.
        if (gnome().goalId() != kBoarding && !gnome().cannotAct())
            sendToPour();
        if (gnome().goalId() != kBoarding)
            return true;
    }
    gnome().setEnabled(false);
    // Only a view wider than 0.5 is moved in for the pouring; a closer one stays as the player has
    // it, with zooming still allowed.
    if (camera().spring.focusZoom < kCloseEnough) {
        camera().setZoomEnabled(false);
        camera().focusTo(kPouringShot);
        camera().setFocusAC2(0.7, 1.5);
    }
    return true;
}

void Tendril::sendToPour() {
    gnome().stopWalk();
    gnome().onSensorPressed(kBoarding, Order::Forced);
    gnome().addOnWPAction(kBoarding, "SlahounZaleva");
}

void Tendril::pour() {
    if (const Ref<Item> cup = inventory().getItem(Items::salek)) {
        // Only hidden for now. The cup leaves the inventory in poured, together with the setting
        // of volnyUfo, so until then the tendril still counts as holding.
        cup->setVisible(false);
        inventory().arrangeItems(Motion::AtOnce);
    }
    showDouble("SlahounZaleva", kPouringFps);
}

void Tendril::poured() {
    // Set before he runs, so the onEnter handlers he passes on the way to 13 keep the tendril's
    // hotspot off.
    states().Louka.volnyUfo = true;
    inventory().removeItem(Items::salek);
    mDouble->clear();
    mDouble->removeFromParent();
    gnome().setPoseDirection(kLeft);
    gnome().show();
    gnome().setForceRun(true);
    gnome().stopWalk();
    gnome().onSensorPressed(kRunAway, Order::Forced);
    gnome().addOnWPAction(kRunAway, "Utekl");
}

void Tendril::ranAway() {
    if (gnome().poseDirection() != kLeft)
        gnome().startAnimation("Otocka");
    sensors().disableSensors({"Slahoun", "Prasivka"});
    gnome().noIdle = true;
    gnome().setEnabled(false);
    gnome().setForceRun(false);
}

void Tendril::showDouble(std::string_view clip, double fps) {
    Container* layer = gnome().parent();
    if (layer) {
        // The double takes the gnome's own index in the layer, so it is drawn at the same depth,
        // between the same pictures.
        layer->addChildAt(mDouble, layer->childIndex(gnome()));
    }
    gnome().hide();
    TimelineMovie& movie = mDouble->show(clip);
    // An fps of 0 leaves the clip at its own speed, as for the pull; the pouring asks for 12.
    if (fps > 0)
        movie.setFps(fps);
    sensors().disableSensors({"Slahoun", "Prasivka"});
}

} // namespace q3::louka
