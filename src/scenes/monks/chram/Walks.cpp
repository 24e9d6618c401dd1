/*
 * Steers the gnome through the temple by turning touches into walk orders and by reacting as he
 * enters or leaves the labelled marks of his way. The constructor registers all handlers;
 * walkOrder and walkTap deal with touches, while enterLabel and leaveLabel pass the marks on to
 * the views, hatches, stove, goblin and exits. Several passages take control from him when he
 * leaves one mark and give it back at a later one, so the two label methods must be changed
 * together. The record's skret value decides at many marks whether the goblin still bars the way.
 */
#include "scenes/monks/chram/Walks.h"

#include "game/core/FadeQuad.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/chram/Basket.h"
#include "scenes/monks/chram/Exits.h"
#include "scenes/monks/chram/Goblin.h"
#include "scenes/monks/chram/Hatches.h"
#include "scenes/monks/chram/Layout.h"
#include "scenes/monks/chram/Props.h"
#include "scenes/monks/chram/Ritual.h"
#include "scenes/monks/chram/Stove.h"
#include "scenes/monks/chram/Views.h"
#include "state/States.h"

namespace q3::chram {

namespace {

/// His drink reaches the flask's bottom at this frame: up to it he bars the way past the cellar's middle.
constexpr int kDrinkBarsStairUntil = 520;
// Later than the stair's limit: at frame 540 a tap below hatch 2 from the cellar's middle is still
// ignored, while a gnome already leaving P23 for it is no longer stopped.
constexpr int kDrinkBarsHatchUntil = 560;
constexpr double kHumSeconds = 3;
/// The lowest places of the interior, up to hatch 1 and its light, from which he climbs out.
constexpr int kAboveTheHatch = 5;

auto& record() {
    return states().Chram;
}

// A positive pose direction is left and a negative one is right.
bool facesLeft() {
    return gnome().poseDirection() > 0;
}

} // namespace

Walks::Walks(ScriptedScene& scene, Props& props, Views& views)
    : Feature(scene), mProps(props), mViews(views) {
    onWalkOrder([this](int waypoint) { return walkOrder(waypoint); });
    onWalkTap("Vchod", [this] { walkTap("Vchod"); });
    onWalkTap("Zebrik", [this] { walkTap("Zebrik"); });
    onAnyEnter([this](std::string_view label) { enterLabel(label); });
    onAnyLeave([this](std::string_view label, int to) { leaveLabel(label, to); });
    // The action that sendBack and P25 queue by name, to be done on arrival.
    onAction("Ne", [] { gnome().ne(); });
    onRelease("Zebrik", [this] {
        if (camera().dragging())
            return;
        // The hotspot's cursor tells which way the ladder leads: Up is set as he comes inside, and
        // the roof view sets WalkDown.
        gnome().onSensorPressed(hotspot("Zebrik").cursor() == Cursor::Up ? kLadderTop : kLadderFoot);
    });
}

// The tests run from the most special to the general. Each path returns true, even where the order
// is refused or ignored.
bool Walks::walkOrder(int waypoint) {
    const std::string name = waypointName(waypoint);
    // While the basket exists it takes over the walk touches, as its own code decides what the
    // step means. A disabled gnome falls through to the rules below.
    if (Basket::exists() && gnome().enabled()) {
        feature<Basket>().walkTouch(name, waypoint);
        return true;
    }
    if (waypoint == kMountainFoot || waypoint == kDragonStep) {
        // At the door, with the dragon's timeline past its first frame, he refuses to go out and
        // shakes his head.
        if (gnome().isStandingAt(kDoor) && mProps.dragon && mProps.dragon->currentFrame() > 1)
            gnome().ne();
        else
            gnome().onSensorPressed(waypoint);
        return true;
    }
    if (waypoint == kBelowHatch2) {
        // A tap below the hatch is turned into a walk to the flask's place. From the cellar's
        // middle it does nothing while the goblin's drink is before frame 560.
        if (!(gnome().isStandingAt(kCellarMiddle) && feature<Goblin>().drinksBefore(kDrinkBarsHatchUntil)))
            gnome().onSensorPressed(kFlaskPlace);
        return true;
    }
    forcedWalk(waypoint);
    return true;
}

// A forced order would also reach a gnome who is not enabled, so that is checked here first. A
// concert on the flute is ended before he sets off.
void Walks::forcedWalk(int waypoint) {
    if (!gnome().enabled())
        return;
    if (gnome().isPlayingOnFlute())
        feature<Ritual>().endConcert();
    if (waypoint == kInHatch1)
        touchFeedback().displayTouchCursor(Cursor::Down, Repeat::Suppressed);
    gnome().onSensorPressed(waypoint, Order::Forced);
}

void Walks::walkTap(std::string_view hotspot) {
    if (hotspot == "Vchod") {
        if (Basket::exists() && gnome().enabled())
            return feature<Basket>().walkTouch("Vchod", kDoor);
        // One hotspot serves both views: from outside it leads into the hall, from inside to the
        // door.
        gnome().onSensorPressed(record().venku ? kHallEntry : kDoor);
        return;
    }
    if (Basket::exists() && gnome().enabled())
        return feature<Basket>().walkTouch("Zebrik", kLadderFoot);
    touchFeedback().displayTouchCursor(Cursor::Down, Repeat::Suppressed);
    forcedWalk(kLadderFoot);
}

/// Turns him back with a head shake. A gnome who cannot take the order now (on a climb or a turn) is
/// stopped and sent back by force instead, and stays enabled.
void Walks::sendBack(int waypoint) {
    // The walk type has to be read before stopWalk, which may change it.
    const WalkType now = gnome().walkType();
    const bool ignoresOrders = now == WalkType::Climbing || now == WalkType::Turning ||
                               now == WalkType::NoAction || now == WalkType::None ||
                               now == WalkType::Walking34;
    if (ignoresOrders) {
        gnome().stopWalk();
        gnome().onSensorPressed(waypoint, Order::Forced);
        gnome().addOnWPAction(waypoint, "Ne");
        return;
    }
    // Here he is disabled for the way back; entering P7 enables him again.
    gnome().walkToAndDo(waypoint, "Ne");
    gnome().setEnabled(false);
}

void Walks::seedZoom() {
    if (record().vzalSem || camera().dragging())
        return;
    // The zoom target is only ever raised to kSeedZoom: a closer zoom is kept, and nothing happens
    // once the seed is taken or while the camera is dragged.
    if (camera().spring.focusZoom < kSeedZoom) {
        camera().spring.focusZoom = kSeedZoom;
        camera().spring.focusACScale = 2;
    }
}

// Reactions to arriving at a mark. Labels without a branch here are ignored.
void Walks::enterLabel(std::string_view label) {
    auto& chram = record();
    if (label == "P2") {
        if (chram.drak == 0)
            feature<Goblin>().fall();
    } else if (label == "P3") {
        sensors().enableSensor("Vchod");
    } else if (label == "P4") {
        // Ends the forced walk that began when he left P3 on his way in.
        gnome().setForceWalk(false);
    } else if (label == "P7") {
        gnome().setEnabled(true);
    } else if (label == "P8") {
        // While the goblin holds the temple he is startled here and driven back to the barred
        // stair.
        if (chram.skret < kGone) {
            sounds().playSoundVariation(kStartled, kStartledVariants);
            sendBack(kBarredStair);
        }
    } else if (label == "P11") {
        sensors().disableSensor("P11");
    } else if (label == "P14") {
        sensors().disableSensor("P14");
    } else if (label == "P15") {
        if (gnome().poseDirection() == kLeft)
            gnome().nakloneni();
    } else if (label == "P18") {
        if (gnome().poseDirection() == kRight)
            gnome().nakloneni();
    } else if (label == "P23") {
        // He has to face right for as long as he stands here; leaving P23 lifts this, unless the
        // goblin's drink stops him.
        gnome().requirePoseDirection = kRight;
    } else if (label == "P25") {
        // The goblin at the distillate bars the way, so the gnome is sent to the cellar's middle
        // to shake his head there.
        if (mProps.distillate && mProps.distillate->currentFrame() > 1 && chram.skret < kGone) {
            sounds().playSoundVariation(kStartled, kStartledVariants);
            gnome().walkToAndDo(kCellarMiddle, "Ne");
        }
    } else if (label == "P27") {
        // All hotspots went off when he climbed into hatch 1, so the cellar's are restored as he
        // comes out. Arriving from elsewhere changes nothing.
        if (gnome().previousWaypointId() == kInHatch1) {
            floors::enable(floors::kCellarWalks);
            floors::enable(floors::kCellarTools);
            sensors().enableSensor("P24");
            // P24 was just turned on and goes off again here, because it is not used once the
            // goblin has gone.
            if (chram.skret >= kGone) {
                floors::enable(floors::kFreedFloors);
                sensors().disableSensor("P24");
            }
            if (!states().Mravenecnik.nuseZem)
                sensors().enableSensor("Nuse");
        }
    } else if (label == "P30") {
        feature<Goblin>().reachSeed();
    } else if (label == "Cl2") {
        // Facing right he is on his way up and gets back the control that upThroughHatch2 took.
        // Facing left he is going down, and the hatch is set open before it swings.
        if (gnome().poseDirection() < 0) {
            gnome().setEnabled(true);
        } else {
            if (mProps.hatch2)
                mProps.hatch2->gotoAndStop(kHatch2Open);
            feature<Hatches>().swingHatch2();
        }
    } else if (label == "O1") {
        hatch1();
    } else if (label == "O2") {
        outside2();
    } else if (label == "O3") {
        if (facesLeft()) {
            mViews.showOutside(Switch::Animated);
        } else {
            mViews.showInside(Switch::Animated);
            hotspot("Vchod").setCursor(Cursor::WalkLeft);
        }
        // Control was taken on leaving P3 inwards or P4 towards the door, and both ways come back
        // here.
        gnome().setEnabled(true);
    }
}

// The previous waypoint tells the direction: from anywhere else he is climbing down and leaves the
// scene, while from hatch 1 itself he is coming up and the hatch is opened if it was still shut.
void Walks::hatch1() {
    if (gnome().previousWaypointId() != kInHatch1)
        return feature<Exits>().downHatch1();
    if (!record().poklop1)
        feature<Hatches>().openHatch1();
}

void Walks::outside2() {
    // With the fade quad already showing, the scene is being left: he fades out with it and the
    // view does not change.
    if (global().qZatmivacka().alpha() > 0) {
        animate(gnome(), 0.5).alpha(0);
    } else if (gnome().previousWaypointId() == kLadderFoot) {
        // Coming from the ladder's foot he is climbing out onto the roof; from any other place he
        // is coming in.
        mViews.showOutside(Switch::Animated);
    } else {
        mViews.showInside(Switch::Animated);
        hotspot("Zebrik").setCursor(Cursor::Up);
        seedZoom();
    }
}

// Reactions to leaving a mark, where the next waypoint tells which way he is going.
void Walks::leaveLabel(std::string_view label, int to) {
    auto& chram = record();
    Stove& stove = feature<Stove>();
    if (label == "P1") {
        // With the dragon visible, a step to the right brings on its attack; a step to the left
        // leads to the lake.
        if (mProps.dragon && mProps.dragon->visible() && gnome().poseDirection() < 0)
            feature<Goblin>().attack();
        else if (gnome().poseDirection() == kLeft)
            feature<Exits>().toLake();
    } else if (label == "P3") {
        // Going in, he walks on without taking touches until O3 enables him and P4 ends the forced
        // walk.
        if (!facesLeft()) {
            gnome().setEnabled(false);
            gnome().setForceWalk(true);
        }
    } else if (label == "P4") {
        if (to == kDoor)
            gnome().setEnabled(false);
    } else if (label == "P8") {
        if (to == kStairTop)
            stove.fadeHum(0.1, kHumSeconds);
    } else if (label == "P9") {
        // He is taken out of his parent and put back at the depth of the floor he is heading for:
        // above the flask going down, above the seed going up.
        global().skritek()->removeFromParent();
        if (to == kStairFoot) {
            sensors().disableSensors({"Zebrik", "Sem"});
            mViews.putGnomeAboveFlask();
            stove.fadeHum(0.5, kHumSeconds);
        } else {
            sensors().enableSensors({"Zebrik", "Sem"});
            mViews.putGnomeAboveSeed();
            seedZoom();
        }
    } else if (label == "P11") {
        // Towards 12 he stays on the roof and P11 is offered again. Any other way off closes all
        // hotspots and lets the zoom go back to 0.
        if (to == 12) {
            sensors().enableSensor("P11");
        } else {
            sensors().disableAllSensors();
            if (!camera().dragging()) {
                camera().spring.focusZoom = 0;
                camera().spring.focusACScale = 2;
            }
        }
    } else if (label == "P13") {
        if (to == kSeedPlace && !chram.vzalSem) {
            camera().setZoomEnabled(false);
            // The camera closes in on the seed but no nearer than kSeedZoom; a wider zoom target
            // is kept by the minimum.
            camera().focusTo({kSeedView.x, kSeedView.y, std::min(camera().spring.focusZoom, kSeedZoom)});
        }
    } else if (label == "P14") {
        sensors().enableSensor("P14");
        if (to == kLadderFoot && chram.doZahrad)
            feature<Exits>().toGardens();
    } else if (label == "P23") {
        // Before frame 520 he is stopped and shakes his head, and stays bound to face right
        // because he has not left the place.
        if (to == kBelowHatch2 && feature<Goblin>().drinksBefore(kDrinkBarsStairUntil)) {
            gnome().stopWalk();
            gnome().ne();
        } else {
            gnome().requirePoseDirection = 0;
        }
    } else if (label == "P24") {
        if (facesLeft())
            intoCellar();
        else
            upThroughHatch2();
    } else if (label == "P25") {
        leaveFlaskPlace(to);
    } else if (label == "P27") {
        outOfHatch1(to);
    }
}

// Swaps the ground floor's hotspots for the cellar's. With the goblin there the upper walk places
// are barred too; without him P24 goes off instead.
void Walks::intoCellar() {
    const auto& chram = record();
    floors::enable(floors::kCellarWalks);
    floors::enable(floors::kCellarTools);
    sensors().enableSensor("P24");
    if (!states().Mravenecnik.nuseZem)
        sensors().enableSensor("Nuse");
    sensors().disableSensors({"Bandaska", "Banka", "Poklop2"});
    if (chram.skret < kGone)
        floors::disable(floors::kGoblinsFloor);
    else
        sensors().disableSensor("P24");
    feature<Stove>().fadeHum(1, kHumSeconds);
    // While fouka is set he stays without control here.
    if (!chram.fouka)
        gnome().setEnabled(true);
}

void Walks::upThroughHatch2() {
    // The hatch swings only from its closed frame, so one that already stands open is not swung
    // again.
    if (mProps.hatch2 && mProps.hatch2->currentFrame() == kHatch2Closed)
        feature<Hatches>().swingHatch2();
    feature<Stove>().fadeHum(0.5, kHumSeconds);
    floors::enable(floors::kGroundFloor);
    floors::enable(floors::kCellarWalks);
    // Enabling the ground floor's list has just turned this hotspot on, so it has to be switched
    // off afterwards.
    if (record().skret >= kGone)
        sensors().disableSensor("Poklop2");
    sensors().disableSensors({"Pec", "Nuse", "Mech", "P24"});
    feature<Stove>().letGoOfBellows();
    // He gets control back at Cl2, which enables him when he faces right.
    gnome().setEnabled(false);
}

void Walks::leaveFlaskPlace(int to) {
    // Any way other than down the hatch only needs his depth put right.
    if (to != kBelowHatch2) {
        mViews.putGnomeAboveFlask();
        return;
    }
    const auto& chram = record();
    // He goes down without control; intoCellar gives it back when he leaves P24, unless fouka is
    // set.
    gnome().setEnabled(false);
    floors::enable(floors::kCellarWalks);
    floors::enable(floors::kCellarTools);
    sensors().enableSensor("P24");
    sensors().disableSensors({"Bandaska", "Banka", "Poklop2"});
    if (chram.skret < kGone) {
        sensors().disableSensor("Vchod");
        floors::disable(floors::kGoblinsFloor);
    }
    feature<Stove>().fadeHum(1, kHumSeconds);
    if (chram.nuse == 0 && !states().Mravenecnik.nuseZem)
        sensors().enableSensor("Nuse");
    mViews.putGnomeBelowHatch2();
}

void Walks::outOfHatch1(int to) {
    if (to == kInHatch1) {
        sensors().disableAllSensors();
        mViews.putGnomeInHatch1();
        return;
    }
    const Ref<DisplayObject> self = global().skritek();
    // In the hatch he sits at index 3, below kAboveTheHatch, so he is lifted out to just beneath
    // hatch 2. At index 5 or higher he is already clear of it and keeps his depth.
    const bool inInterior = mProps.interior && self->parent() == mProps.interior.get();
    if (!inInterior || mProps.interior->childIndex(*self) < kAboveTheHatch)
        mViews.putGnomeBelowHatch2();
}

} // namespace q3::chram
