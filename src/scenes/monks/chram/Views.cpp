/*
 * Switches the shared layer between the temple's outside and its interior. Both switches turn all
 * hotspots off and then turn on those that suit the gnome's waypoint at the moment of the call.
 * Each then sets the sound mix, fades the interior and the outside windows against each other, and
 * moves the gnome, the mist and the clouds to the depth that the view needs. The chosen view is
 * kept in the record's venku flag, which the walking code reads to decide where a tap on the
 * entrance leads.
 */
#include "scenes/monks/chram/Views.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Placement.h"
#include "scenes/monks/chram/Goblin.h"
#include "scenes/monks/chram/Layout.h"
#include "scenes/monks/chram/Props.h"
#include "scenes/monks/chram/Stove.h"
#include "state/States.h"

namespace q3::chram {

namespace {

constexpr double kSwitchSeconds = 0.2;
constexpr double kMixSeconds = 0.5;
constexpr double kInsideLoopVolume = 0.1;
constexpr double kInsideFlyByVolume = 0.4;
constexpr int kRoofCoverOpen = 2;
constexpr int kRoofCoverShut = 1;
constexpr double kGroundFloorHum = 0.5;
constexpr double kCellarHum = 1;
constexpr double kFarHum = 0.1;
/// The gnome's place in the interior while he is in hatch 1.
constexpr int kInHatchIndex = 3;
/// How far below the interior picture the foreground clouds go.
constexpr int kCloudsBelowInterior = 3;

// Both ends count, so between(18, 10, 18) is true.
bool between(int value, int low, int high) {
    return value >= low && value <= high;
}

bool isGroundFloor(int waypoint) {
    return between(waypoint, kDoor, kStairFoot) || waypoint == kFlaskPlace;
}

// Waypoints from 31 up have no upper limit here, so a new place numbered there is treated as
// cellar unless an earlier test catches it. Callers test the ground floor first.
bool isCellar(int waypoint) {
    return between(waypoint, kFirstCellarPlace, kCellarMiddle) || waypoint == 26 || waypoint == kHatch1Side ||
           waypoint == kBasketPlace || waypoint >= 31;
}

bool isUpperFloor(int waypoint) {
    return between(waypoint, kStairTop, kLadderTop) || waypoint == kSeedPlace;
}

Ref<DisplayObject> gnomeObject() {
    return global().skritek();
}

} // namespace

namespace floors {

void enable(std::span<const std::string_view> names) {
    for (const std::string_view name : names)
        sensors().enableSensor(name);
}

// The lists overlap: P4, for one, is in both kGroundFloor and kGoblinsFloor. Where a caller
// enables one list and disables another, the later call wins.
void disable(std::span<const std::string_view> names) {
    for (const std::string_view name : names)
        sensors().disableSensor(name);
}

} // namespace floors

Views::Views(ScriptedScene& scene, Props& props, Container& front)
    : Feature(scene), mProps(props), mFront(front) {}

// Waypoints 10 to 18 are the roof and get its hotspots; any other place counts as standing in
// front of the temple.
void Views::showOutside(Switch how) {
    auto& record = states().Chram;
    sensors().disableAllSensors();
    const int waypoint = gnome().WPCurrentId();
    if (between(waypoint, 10, 18)) {
        floors::enable(floors::kRoof);
        // At the ladder's top P14 is the place he stands on, so it stays off; the walking code
        // turns it on again when he leaves P14.
        if (waypoint != kLadderTop)
            sensors().enableSensor("P14");
        hotspot("Zebrik").setCursor(Cursor::WalkDown);
        if (Props::present(mProps.roofCover, "KrytkaVylez"))
            mProps.roofCover->gotoAndStop(kRoofCoverOpen);
        if (record.titulky && record.drak == kGone)
            sensors().enableSensor("Mnisi");
    } else {
        sensors().enableSensors({"P0", "P2", "Vchod"});
        hotspot("Vchod").setCursor(Cursor::WalkRight);
    }
    record.venku = true;

    const bool animated = how == Switch::Animated;
    const double fade = animated ? kMixSeconds : 0;
    feature<Goblin>().mixFlyBy(1, fade);
    // The values 0 and kGone each raise their own loops to full volume; for any other drak value
    // no loop is changed here.
    if (record.drak == 0) {
        atmoLoops().volumeAtmoLoop(kSnoreLoop, 1, fade);
    } else if (record.drak == kGone) {
        atmoLoops().volumeAtmoLoop(kMonksSongC, 1, fade);
        atmoLoops().volumeAtmoLoop(kMonksSongB, 1, fade);
    }
    // The outside loop is held back while the finale music plays, and also from the time ufoPrsten
    // is set until titulky is set.
    const bool ringBeforeCredits = record.ufoPrsten && !record.titulky;
    if (music().currentMusicName() != kFinaleMusic && !ringBeforeCredits)
        atmoLoops().playAtmoLoop(kOutsideLoop, 1, fade);
    feature<Goblin>().pauseOutside();

    // The gnome may still be a child of the interior picture, whose alpha goes to 0 below. He is
    // therefore moved into the layer, just beneath the picture.
    if (mProps.interior)
        insertBelow(*mProps.interior, gnomeObject());
    // Added last, the mist lies over the layer's other objects; the clouds added at the end of
    // this method then go above it in their turn.
    if (mMist)
        mFront.addChild(mMist);

    Stove& stove = feature<Stove>();
    if (animated) {
        // The cover starts from alpha 0 so that it fades in along with the change of view.
        if (mProps.roofCover) {
            mProps.roofCover->setAlpha(0);
            animate(*mProps.roofCover, kSwitchSeconds).alpha(1).ease(Ease::Out);
        }
        if (mProps.interior)
            animate(*mProps.interior, kSwitchSeconds).alpha(0).ease(Ease::Out);
        if (mProps.outsideWindows)
            animate(*mProps.outsideWindows, kSwitchSeconds).alpha(1).ease(Ease::Out);
        stove.stopLoops(kMixSeconds);
    } else {
        if (mProps.interior)
            mProps.interior->setAlpha(0);
        if (mProps.outsideWindows)
            mProps.outsideWindows->setAlpha(1);
        stove.stopLoops(0);
    }
    if (mProps.roofExit)
        mProps.roofExit->setVisible(false);
    // The bubbles cannot be seen from outside, so their timeline rests until showInside plays it
    // again.
    if (mProps.bubbles && mProps.bubbles->numChildren() > 0)
        mProps.bubbles->childAt(0).cast<TimelineObject>()->stopAll();
    for (const Ref<DisplayObject>& cloud : mClouds)
        mFront.addChild(cloud);
}

void Views::showInside(Switch how) {
    auto& record = states().Chram;
    record.venku = false;
    hotspot("Vchod").setCursor(Cursor::WalkLeft);
    sensors().disableAllSensors();
    Stove& stove = feature<Stove>();
    const int waypoint = gnome().WPCurrentId();
    // This turns hotspots on but does not clear old ones, so it has to follow disableAllSensors.
    enableInsideHotspots(waypoint);
    // The hum is 0.5 on the ground floor, 1 in the cellar and 0.1 elsewhere. In hatch 1 the factor
    // stays as it was. It is set before startHum further down.
    if (isGroundFloor(waypoint)) {
        stove.setHumFactor(kGroundFloorHum);
    } else if (isCellar(waypoint)) {
        stove.setHumFactor(kCellarHum);
    } else if (waypoint != kInHatch1) {
        stove.setHumFactor(kFarHum);
    }
    // With the goblin gone, walk hotspots of the other floors come on as well, on top of those for
    // his present floor.
    if (record.skret == kGone)
        floors::enable(floors::kFreedFloors);
    if (Props::present(mProps.roofCover, "KrytkaVylez"))
        mProps.roofCover->gotoAndStop(kRoofCoverShut);

    if (how == Switch::Animated) {
        if (mProps.interior)
            animate(*mProps.interior, kSwitchSeconds).alpha(1).ease(Ease::Out);
        if (mProps.outsideWindows)
            animate(*mProps.outsideWindows, kSwitchSeconds).alpha(0).ease(Ease::Out);
    } else {
        if (mProps.interior)
            mProps.interior->setAlpha(1);
        if (mProps.outsideWindows)
            mProps.outsideWindows->setAlpha(0);
    }
    feature<Goblin>().resumeInside();
    if (mProps.bubbles && mProps.bubbles->numChildren() > 0)
        mProps.bubbles->childAt(0).cast<TimelineObject>()->playAll();
    stove.startHum();

    // At once means a fade of 0 seconds, so the same calls serve both kinds of switch.
    const double fade = how == Switch::Animated ? kMixSeconds : 0;
    if (record.drak == 0) {
        atmoLoops().volumeAtmoLoop(kSnoreLoop, kInsideLoopVolume, fade);
    } else if (record.drak == 1) {
        feature<Goblin>().mixFlyBy(kInsideFlyByVolume, fade);
    } else if (record.drak == kGone) {
        atmoLoops().volumeAtmoLoop(kMonksSongC, kInsideFlyByVolume, fade);
        atmoLoops().volumeAtmoLoop(kMonksSongB, kInsideFlyByVolume, fade);
    }
    atmoLoops().stopAtmoLoop(kOutsideLoop, fade);

    if (mProps.roofExit)
        mProps.roofExit->setVisible(true);
    // Inside, the mist goes to the very bottom. This comes before the interior's index is read,
    // because the insertion shifts the objects above it.
    if (mMist)
        mFront.addChildAt(mMist, 0);
    if (mProps.interior) {
        // With the interior at index 9 the clouds go in at 6; with it at 2 the result is held at 0
        // instead of -1.
        const int index = std::max(0, mFront.childIndex(*mProps.interior) - kCloudsBelowInterior);
        // Every cloud is inserted at the same index and pushes the earlier ones up, so going
        // backwards leaves them in list order: the first cloud ends lowest.
        for (auto cloud = mClouds.rbegin(); cloud != mClouds.rend(); ++cloud)
            mFront.addChildAt(*cloud, std::min(index, mFront.numChildren()));
    }
}

// Besides the hotspots, this sets hatch 2's frame and the gnome's depth for his floor. Hatch 1 is
// tested before the cellar, since it needs its own depth and gets no hotspots here.
void Views::enableInsideHotspots(int waypoint) {
    const auto& record = states().Chram;
    if (isGroundFloor(waypoint)) {
        if (mProps.hatch2)
            mProps.hatch2->gotoAndStop(kHatch2Open);
        floors::enable(floors::kGroundFloor);
        floors::enable(floors::kCellarWalks);
        putGnomeAboveFlask();
    } else if (waypoint == kInHatch1) {
        if (mProps.interior)
            mProps.interior->addChildAt(gnomeObject(),
                                        std::min(kInHatchIndex, mProps.interior->numChildren()));
    } else if (isCellar(waypoint)) {
        if (mProps.hatch2)
            mProps.hatch2->gotoAndStop(kHatch2Closed);
        floors::enable(floors::kCellarWalks);
        floors::enable(floors::kCellarTools);
        // The basket can be taken only while it stands here, not while it lies in the anthill.
        if (record.nuse <= 0 && !states().Mravenecnik.nuseZem)
            sensors().enableSensor("Nuse");
        // P24 is offered while the goblin is still there; it is not in kFreedFloors either.
        if (record.skret < kGone)
            sensors().enableSensor("P24");
        putGnomeBelowHatch2();
    } else if (isUpperFloor(waypoint)) {
        if (mProps.hatch2)
            mProps.hatch2->gotoAndStop(kHatch2Open);
        floors::enable(floors::kGroundFloor);
        sensors().enableSensors({"Zebrik", "Sem"});
        putGnomeAboveSeed();
    } else if (mProps.interior) {
        // At a place that belongs to no floor he simply goes on top of everything in the interior.
        mProps.interior->addChild(gnomeObject());
    }
}

// A positive steps puts him that many places above the anchor; zero puts him right below it.
void Views::putGnome(const DisplayObject& anchor, int steps) {
    if (steps > 0)
        insertAbove(anchor, gnomeObject(), steps);
    else
        insertBelow(anchor, gnomeObject());
}

void Views::putGnomeAboveFlask() {
    if (Props::present(mProps.flask, "Banka"))
        putGnome(*mProps.flask, 1);
}

void Views::putGnomeBelowHatch2() {
    if (Props::present(mProps.hatch2, "Poklop2"))
        putGnome(*mProps.hatch2, 0);
}

// An interior with fewer than three children takes him at its end, as the index is cut to the
// number of children.
void Views::putGnomeInHatch1() {
    if (Props::present(mProps.interior, "Interier"))
        mProps.interior->addChildAt(gnomeObject(), std::min(kInHatchIndex, mProps.interior->numChildren()));
}

void Views::putGnomeAboveSeed() {
    if (Props::present(mProps.seed, "SemStat"))
        putGnome(*mProps.seed, 1);
}

} // namespace q3::chram
