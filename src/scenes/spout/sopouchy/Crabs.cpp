/*
 * Runs the crabs from one table row and one Crab record each, and every change of pose goes
 * through changeKrabFrame. The timelines drive the behaviour: labels in the pose clips start, stop
 * and turn the walk, while a frame callback moves the crabs. Touches lift, move and drop a crab,
 * and a drop either lands on the crab's own row or hangs it in a holder of another crab. A
 * carrier's slots are the only record of who rides whom, so they must be cleared before a rider is
 * moved out. build must run before addHotspots, and addHotspots before the first change of pose.
 */
#include "scenes/spout/sopouchy/Crabs.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/input/TouchEvent.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/spout/sopouchy/BubbleSpirit.h"
#include "scenes/spout/sopouchy/Layout.h"
#include "scenes/spout/sopouchy/RockingTotem.h"

#include <algorithm>
#include <cmath>

namespace q3::sopouchy {

using namespace crabs;

namespace {

// One crab's fixed data, found by crab number. rowY is the ground it stands on and the lowest a
// drag can put it. The first x is startX plus a random part of startSpread, so crab 3 starts
// between 400 and 1100.
struct CrabRow {
    std::string_view timeline;
    std::string_view hotspot;
    double rowY;
    double startX;
    double startSpread;
    double startSpeed;
    Bounds bounds;
    std::string_view squeak;
    int squeaks;
};

constexpr std::array<CrabRow, kCount> kRows{{
    {"Krab0", "Krab0", 856, 456, 500, 100, {456, 540, 1123, 1233}, "Sopouchy/KrabKvik03v", 4},
    {"Krab1", "Krab1", 873, 400, 300, 110, {400, 510, 1170, 750}, "Sopouchy/KrabKvik02v", 14},
    {"Krab2", "Krab2", 880, 800, 300, 110, {800, 510, 1170, 1250}, "Sopouchy/KrabKvik02v", 14},
    {"Krab3", "Krab3", 887, 400, 700, 110, {400, 483, 1192, 1250}, "Sopouchy/KrabKvik01v", 9},
    {"Krab4", "Krab4", 892, 400, 0, 110, {400, 464, 1212, 850}, "Sopouchy/KrabKvik01v", 9},
    {"Krab5", "Krab5", 900, 900, 200, 110, {900, 464, 1212, 1250}, "Sopouchy/KrabKvik01v", 9},
}};

/// The slot holders that the carrier poses place: crab and slot.
struct HolderName {
    std::string_view name;
    int crab;
    int slot;
};
// Each crab needs as many entries here as kSlots gives it slots. Without one, that holder would
// stay null after a change of pose and changeKrabFrame would throw the rider off.
constexpr HolderName kHolders[] = {{"A1", 0, 0}, {"A2", 0, 1}, {"A3", 0, 2}, {"B1", 1, 0}, {"B2", 1, 1},
                                   {"C1", 2, 0}, {"C2", 2, 1}, {"D1", 3, 0}, {"E1", 4, 0}, {"F1", 5, 0}};

/// Where a rider settles, in its holder's units.
constexpr Point kSlotPositions[kCount][3] = {
    {{36, 23.7}, {28, 20.5}, {21.95, 36.25}},
    {{28, 16.5}, {21.95, 32.25}, {}},
    {{28, 16.5}, {21.95, 32.25}, {}},
    {{21.95, 32.25}, {}, {}},
    {{21.95, 32.25}, {}, {}},
    {{21.95, 32.25}, {}, {}},
};

// The pictures around the crabs, back to front; the crabs stand between them.
constexpr Picture kRightCoverA{"Sopouchy/SopouchyK/KrytkaKrabPravaA", {{1144, 794}}};
constexpr Picture kBehindFirst[] = {{"SopouchyK/StinSopouchMultiply", {{138, 388}}},
                                    {"SopouchyK/Opar", {{268, 561}, 1, 0, 0.63}},
                                    {"SopouchyK/KrytkaKrabLevaA", {{390, 807}}}};
constexpr Picture kRightCoverC{"Sopouchy/SopouchyK/KrytkaKrabPravaC", {{1178, 815}}};
constexpr Picture kLeftCoverC{"Sopouchy/SopouchyK/KrytkaKrabLevaC", {{405, 818}}};
constexpr Picture kRightCoverB{"Sopouchy/SopouchyK/KrytkaKrabPravaB", {{1182, 826}}};
constexpr Picture kLeftCoverB{"Sopouchy/SopouchyK/KrytkaKrabLevaB", {{374, 830}}};
constexpr Picture kRightCoverD{"Sopouchy/Sopouchy2/KrytkaKrabPravaD", {{1212, 838}}};
constexpr Picture kInFront[] = {{"Sopouchy2/KrytkaKrabLevaD", {{392, 832}}},
                                {"Sopouchy2/StinKrabiMultiply", {{298, 671}}}};
// Indexes into mCovers, in the order in which build stacks the covers from back to front, which is
// not alphabetical.
constexpr int kCoverA = 0;
constexpr int kCoverC = 1;
constexpr int kCoverB = 2;
constexpr int kCoverD = 3;

constexpr double kWalkSpeed = 100;
constexpr int kDropPanic = 3;
// A draw above this stops the walk, so 0.5 stops the crab and 0.05 lets it go on.
constexpr double kStopChance = 0.1;
// The hotspot over a crab's back: lower and flatter while it carries.
constexpr double kHotspotTop = -30;
constexpr double kHotspotHeight = 40;
constexpr double kCarrierHotspotTop = -20;
constexpr double kCarrierHotspotHeight = 30;
// A drag lets go this far past the crab's stretch, above this line, or this far below its row.
constexpr double kBeyondEdge = 100;
constexpr double kHighest = 200;
constexpr double kBelowRow = 20;
// A crab below lets one land on it from within this far.
constexpr double kReachAcross = 30;
constexpr double kReachUp = 50;
// In layer units a second: a drop from 315 above the row takes 0.2 seconds.
constexpr double kLandingSpeed = 1575;
// Caught in the middle of these poses, a held crab goes on kicking from later in its pose.
constexpr int kLandingKick = 22;
constexpr int kRidingKick = 10;
constexpr int kKickFrame = 6;
constexpr Shot kCrabView{0.17435641147122524, -0.3515740284213314, 0.4};
constexpr double kCrabViewPan = 4;
constexpr double kCrabViewZoom = 8;
constexpr Point kBadgeTo{870, 620};
// Falling off: how far aside, and where the sides turn a fall toward the middle.
constexpr double kFallAsideSpread = 15;
constexpr double kFallOffDuration = 0.1;
constexpr double kFallOffLift = 10;
constexpr double kFallOffDrop = 6;
constexpr double kFallDuration = 0.2;
constexpr double kLeftSide = 550;
constexpr double kRightSide = 1120;
constexpr double kBreakAside = 0.2;
constexpr double kBreakNudge = 30;
constexpr double kBreakLift = 20;
constexpr double kBreakFirstMs = 100;
constexpr double kBreakStepMs = 100;
constexpr double kBreakSpreadMs = 20;
constexpr double kSneezeBreaks = 0.4;
constexpr double kSquatBreaks = 0.05;
constexpr double kStartleSpread = 0.5;
constexpr double kMunchLeast = 0.4;
constexpr double kMunchSpread = 0.6;
constexpr int kMunchVariants = 9;
constexpr double kBreakVolume = 1;

double chance() {
    return rng().next();
}

double aside(double amount) {
    return chance() < 0.5 ? -amount : amount;
}

// Goes through global coordinates, so it must be called while both objects still hang where they
// are to be measured, before a crab changes parent.
Point convert(const DisplayObject& from, Point local, const DisplayObject& to) {
    return to.globalToLocal(from.localToGlobal(local));
}

} // namespace

// Connects the timelines to the crabs. Holders are reported by name whenever a pose places them,
// and labels arrive with the pose clip that reached them, which crabOf turns back into a crab
// number.
Crabs::Crabs(ScriptedScene& scene) : Feature(scene) {
    for (const HolderName& holder : kHolders)
        onPlaced(holder.name,
                 [this, holder](DisplayObject& placed) { holderPlaced(holder.crab, holder.slot, placed); });
    for (int n = 0; n < kCount; ++n)
        onTouch(kRows[n].hotspot, [this, n](TouchEvent& event) { touched(event, n); });
    for (const std::string_view label : {"Stoji", "Krok", "Chuze", "Drop", "Stop", "Otocka", "sndMlask"})
        onLabel(label, [this, label](DisplayObject& poseAnim) { onPoseLabel(label, poseAnim); });
    onLabel("Dopad", [this](DisplayObject& poseAnim) {
        if (const int rider = crabOf(poseAnim); rider != kNone)
            dopad(rider);
    });
    onLabel("onPcik", [this] { startled(kSneezeBreaks); });
    onLabel("onDrep", [this] { startled(kSquatBreaks); });
    onFrame([this](double seconds) { walk(seconds); });
    onDispose([this] {
        for (Crab& crab : mCrabs)
            if (crab.held) {
                crab.anim->removeTweens();
                crab.held = false;
            }
    });
}

// Children are added from back to front, so the order of these calls is the depth of the scene.
// updateKrabLayer later puts single crabs back into the same order by means of the covers kept in
// mCovers.
void Crabs::build(Container& layer) {
    mLayer = layer;
    const auto addCrab = [this, &layer](int n) {
        const CrabRow& row = kRows[n];
        Crab& crab = mCrabs[n];
        crab.anim = assets().getMovie(row.timeline, Touchable::Yes);
        crab.anim->setPosition(row.startX + row.startSpread * chance(), row.rowY);
        crab.anim->setNumId(n);
        layer.addChild(crab.anim);
        // Jumps directly, because changeKrabFrame needs the sensor, which exists only after
        // addHotspots.
        crab.anim->jumpToFrame(Starting);
        crab.speed = row.startSpeed;
    };
    addCrab(0);
    mCovers[kCoverA] = addImage(layer, kRightCoverA.image, kRightCoverA.placement);
    addImages(layer, "Sopouchy/", kBehindFirst);
    addCrab(1);
    addCrab(2);
    mCovers[kCoverC] = addImage(layer, kRightCoverC.image, kRightCoverC.placement);
    addImage(layer, kLeftCoverC.image, kLeftCoverC.placement);
    addCrab(3);
    mCovers[kCoverB] = addImage(layer, kRightCoverB.image, kRightCoverB.placement);
    addImage(layer, kLeftCoverB.image, kLeftCoverB.placement);
    addCrab(4);
    mCovers[kCoverD] = addImage(layer, kRightCoverD.image, kRightCoverD.placement);
    addCrab(5);
    addImages(layer, "Sopouchy/", kInFront);
    assets().setSoundGroupVolume(kCrabGroup, 1);
}

// The width is measured once, in the pose set by build, and kept. Later poses may differ in width,
// but the touch area and the distances of a fall go on using this one.
void Crabs::addHotspots() {
    for (int n = kCount - 1; n >= 0; --n) {
        Crab& crab = mCrabs[n];
        crab.width = crab.anim->width();
        crab.sensor = scene().addHotspot(
            *crab.anim,
            {kRows[n].hotspot, {-crab.width / 2, kHotspotTop, crab.width, kHotspotHeight}, Cursor::Button});
    }
}

bool Crabs::dragging() const {
    return std::ranges::any_of(mCrabs, &Crab::held);
}

// Touches

void Crabs::touched(TouchEvent& event, int n) {
    // The held checks matter because moveHeld may drop the crab while the finger is still down.
    // The Moved and Ended phases that follow must then do nothing.
    Crab& crab = mCrabs[n];
    if (const Touch* began = event.find(*crab.sensor, TouchPhase::Began))
        pickUp(n, *began);
    else if (const Touch* moved = event.find(*crab.sensor, TouchPhase::Moved); moved && crab.held)
        moveHeld(n, *moved);
    else if (event.find(*crab.sensor, TouchPhase::Ended) && crab.held)
        dropKrab(n);
}

// A crab that carries others is not lifted: touching it breaks its stack. A rider that may not
// come off breaks the stack it sits in, which belongs to its carrier and not to the crab just
// below it.
void Crabs::pickUp(int n, const Touch& touch) {
    Crab& crab = mCrabs[n];
    if (crab.carries)
        return rozpadKraba(n);
    const Seat seat = seatOf(n);
    if (seat.carrier != kNone && !liftable(seat.carrier, seat.slot, mCrabs[seat.carrier].slots))
        return rozpadKraba(seat.carrier);
    // The grip is taken first, while the crab is still where the finger touched it.
    updateDraggingOfs(n, touch);
    if (seat.carrier != kNone) {
        // The position is converted to layer units while the crab still hangs in its holder. Then
        // the seat is emptied, so that the carrier's next pose does not pull the crab back.
        krabZKraba(n);
        mCrabs[seat.carrier].slots[seat.slot] = kNone;
        if (seat.slot == 0)
            mCrabs[seat.carrier].carries = false;
    }
    braniKraba(n);
    putBelowHeld(n);
}

// Stops any fall or landing still under way and shows the held pose, facing as before. Facing
// left, frame 20 is LandedOnGround (20 - 12 = 8), and the held pose becomes 7 + 12 = 19.
void Crabs::braniKraba(int n) {
    Crab& crab = mCrabs[n];
    crab.held = true;
    crab.anim->removeTweens();
    const int frame = frameOf(n);
    // Read before the pose changes, since the jump brings in another inner clip.
    const int inner = innerClip(*crab.anim).currentFrame();
    changeKrabFrame(n, poseFrame(frame, Held));
    const int shown = facesLeft(frame) ? frame - kFacingLeft : frame;
    if ((shown == LandedOnGround && inner < kLandingKick) || (shown == LandedOnCrab && inner < kRidingKick))
        innerClip(*crab.anim).gotoAndPlay(kKickFrame);
    crab.speed = 0;
    // Zooming is off during a drag. Its former state is read first, because the camera moves in
    // only if zoom was on and its focus is wider than the crab view.
    const bool zoomWasOn = camera().zoomEnabled();
    camera().disableZoomImmediate();
    if (zoomWasOn && camera().spring.focusZoom < kCrabView.zoom) {
        camera().focusTo(kCrabView);
        camera().setFocusAC2(kCrabViewPan, kCrabViewZoom);
    }
}

void Crabs::moveHeld(int n, const Touch& touch) {
    Crab& crab = mCrabs[n];
    const CrabRow& row = kRows[n];
    // The crab stays within its own stretch and never goes below its row, even when the finger
    // does.
    const Point wanted = touch.locationIn(*mLayer) - crab.grip;
    const Point at{std::clamp(wanted.x, row.bounds.mezLeft, row.bounds.mezRight),
                   std::min(wanted.y, row.rowY)};
    crab.anim->setPosition(at);
    // Measured from the finger's wish, not from the clamped place. For crab 0 the stretch starts
    // at 540, so a wish of 430 drops it, while 450 only holds it at the edge.
    const bool tooFar =
        wanted.x < row.bounds.mezLeft - kBeyondEdge || wanted.x > row.bounds.mezRight + kBeyondEdge;
    if (tooFar || wanted.y < kHighest || wanted.y > row.rowY + kBelowRow)
        dropKrab(n);
}

// Letting go

void Crabs::dropKrab(int n) {
    Crab& crab = mCrabs[n];
    if (!crab.held)
        return;
    const double rowY = kRows[n].rowY;
    const Point from = crab.anim->position();
    const double height = rowY - from.y;
    if (height <= 0) {
        onKrabDroped(n);
    } else {
        // The target is in layer units for the ground, but in the holder's units once the crab has
        // been given a seat.
        Point target{from.x, rowY};
        if (const int j = takerFor(n, from); j != kNone) {
            Crab& carrier = mCrabs[j];
            const auto slot =
                static_cast<std::size_t>(std::ranges::find(carrier.slots, kNone) - carrier.slots.begin());
            Container& holder = *carrier.holders[slot];
            // Converted before the crab joins the holder, so that it does not jump on the screen
            // when its parent changes.
            crab.anim->setPosition(convert(*mLayer, from, holder));
            holder.addChild(crab.anim);
            carrier.slots[slot] = n;
            carrier.carries = true;
            target = kSlotPositions[j][slot];
        }
        // The time depends on the height above the crab's own row, also when it lands on another
        // crab and has less far to go.
        animate(*crab.anim, height / kLandingSpeed).position(target).then([this, n] { onKrabDroped(n); });
    }
    // Only a crab falling to the ground needs its depth back after being held in front; a rider is
    // drawn with its carrier.
    if (inLayer(n))
        updateKrabLayer(n);
    // Cleared before zoomBack, which leaves zoom off while dragging() is true.
    crab.held = false;
    zoomBack();
}

/// The crab that takes crab `n` let go at `at`, if any.
int Crabs::takerFor(int n, Point at) const {
    for (int j = 0; j < kCount; ++j) {
        // Besides itself, crab 0 cannot choose the last crab. The others are tried in order, so
        // the crab with the smallest number wins when several are in reach.
        if (j == n || (n == 0 && j == kCount - 1))
            continue;
        const Crab& crab = mCrabs[j];
        // A pose without its lowest holder takes nobody, and neither does a crab whose hotspot the
        // walk has switched off.
        const Ref<Container>& lowest = crab.holders[0];
        if (!lowest || !lowest->onStage() || !crab.sensor->enabled())
            continue;
        if (std::abs(crab.anim->x() - at.x) >= kReachAcross || crab.anim->y() <= at.y)
            continue;
        const int empty = getFreeKrabSlotHolderNum(j);
        if (empty == kNone)
            continue;
        // The free holder may be at most 50 above the point of letting go. Let go at y 860 over a
        // crab at 873, the holder must lie above -63 in the crab's units: -60 is taken, -70 is too
        // high.
        const Ref<Container>& holder = crab.holders[static_cast<std::size_t>(empty)];
        if (holder && crab.anim->y() + holder->y() > at.y - kReachUp)
            return j;
    }
    return kNone;
}

// The parent tells where the crab came down: directly in the layer means the ground, inside a
// holder means another crab.
void Crabs::onKrabDroped(int n) {
    changeKrabFrame(n, poseFrame(frameOf(n), inLayer(n) ? LandedOnGround : LandedOnCrab));
}

/// A rider has landed: it stays on a bigger crab and falls off any other. The crab beneath is jolted.
void Crabs::dopad(int rider) {
    // The label can also be reached by a crab with no carrier, and then nobody is jolted.
    const Seat seat = seatOf(rider);
    if (seat.carrier == kNone)
        return;
    Crab& carrier = mCrabs[seat.carrier];
    // A rider whose crab beneath has already fallen away falls as well.
    const int beneath = seat.slot == 0 ? seat.carrier : carrier.slots[seat.slot - 1];
    if (!stays(beneath, rider)) {
        // The rider's place is worked out here, while it still hangs in its holder.
        fallOff(rider, seat, inLayer(rider, {0, 0}));
    } else if (isPyramid(seat.carrier, carrier.slots)) {
        global().addAchievement("KrabiPyramida", *mLayer, carrier.anim->position(), kBadgeTo);
    }
    carrier.speed = 0;
    // With panic at 1, the next step label brings it to 0 and the crab may stop there.
    carrier.panic = 1;
    changeKrabFrame(seat.carrier, poseFrame(frameOf(seat.carrier), Jolted));
}

// Moves the rider to the layer, frees its seat and throws it aside in two parts: a short hop up
// here, then the drop in onKrabFall. The carrier keeps its pose.
void Crabs::fallOff(int rider, Seat seat, Point at) {
    Crab& crab = mCrabs[rider];
    Crab& carrier = mCrabs[seat.carrier];
    const int beneath = seat.slot == 0 ? seat.carrier : carrier.slots[seat.slot - 1];
    const double width = beneath == kNone ? carrier.width : mCrabs[beneath].width;
    at.y += kFallOffDrop;
    crab.anim->setPosition(at);
    mLayer->addChild(crab.anim);
    updateKrabLayer(rider);
    // Half the width of the crab beneath clears its back: with a width of 80 the hop goes 40 to 55
    // aside. Near either side of the scene an outward hop is mirrored toward the middle.
    double dx = aside(width * 0.5 + kFallAsideSpread * chance());
    if ((at.x < kLeftSide && dx < 0) || (at.x > kRightSide && dx > 0))
        dx = -dx;
    carrier.slots[seat.slot] = kNone;
    if (seat.slot == 0)
        carrier.carries = false;
    animate(*crab.anim, kFallOffDuration)
        .position({at.x + dx, at.y - kFallOffLift})
        .ease(Ease::In)
        .then([this, rider, dx] { onKrabFall(rider, dx); });
    changeKrabFrame(rider, poseFrame(frameOf(rider), FallingOff));
    innerClip(*crab.anim).gotoAndPlay(3);
}

// Goes on for half the first sideways distance, so a hop of 40 ends 60 from the start, on the
// crab's own row.
void Crabs::onKrabFall(int n, double dx) {
    Crab& crab = mCrabs[n];
    animate(*crab.anim, kFallDuration).position({crab.anim->x() + dx * 0.5, kRows[n].rowY}).ease(Ease::Out);
    changeKrabFrame(n, poseFrame(frameOf(n), LandedOnGround));
}

/// The stack on crab `n` falls apart, from the top, each rider squeaking a moment after the last.
void Crabs::rozpadKraba(int n) {
    Crab& carrier = mCrabs[n];
    sounds().playSoundVariation(kRows[n].squeak, kRows[n].squeaks, kBreakVolume);
    // Only the squeaks wait. All riders start to fall at once, while three of them squeak after
    // 100, then 200 to 220, then 300 to 340 milliseconds.
    double delay = kBreakFirstMs;
    for (int slot = kSlots[n] - 1; slot >= 0; --slot) {
        const int rider = carrier.slots[slot];
        if (rider == kNone)
            continue;
        Crab& crab = mCrabs[rider];
        const Point at = inLayer(rider, {0, 0});
        crab.anim->setPosition(at);
        afterMs(delay, [rider] {
            sounds().playSoundVariation(kRows[rider].squeak, kRows[rider].squeaks, kBreakVolume);
        });
        mLayer->addChild(crab.anim);
        updateKrabLayer(rider);
        delay += kBreakStepMs + kBreakSpreadMs * chance();
        // Near the sides the throw is pushed 30 inward instead of being mirrored: -25 becomes 5,
        // while -35 still goes 5 outward.
        double dx = aside(carrier.width * kBreakAside + kFallAsideSpread * chance());
        if (at.x < kLeftSide && dx < 0)
            dx += kBreakNudge;
        if (at.x > kRightSide && dx > 0)
            dx -= kBreakNudge;
        // A rider may still be on its way down to its seat, and that tween would fight the throw.
        crab.anim->removeTweens();
        animate(*crab.anim, kFallDuration)
            .position({at.x + dx, at.y - kBreakLift})
            .ease(Ease::In)
            .then([this, rider, dx] { onKrabFall(rider, dx); });
        // Emptied before the carrier is jolted below, or the holders of its new pose would take
        // the riders back.
        carrier.slots[slot] = kNone;
        changeKrabFrame(rider, poseFrame(frameOf(rider), FallingOff));
    }
    changeKrabFrame(n, poseFrame(frameOf(n), Jolted));
    carrier.carries = false;
}

void Crabs::startled(double breakChance) {
    for (int n = kCount - 1; n >= 0; --n) {
        // A crab that carries nothing, or whose stack holds, gets a fright of its own up to half a
        // second later, so that they do not all jump together.
        if (mCrabs[n].carries && chance() < breakChance)
            rozpadKraba(n);
        else
            after(kStartleSpread * chance(), [this, n] { onKrabUlek(n); });
    }
}

// Runs after a delay, so it looks at the crab as it is now. A rider keeps its pose, since its
// carrier is the one that is jolted.
void Crabs::onKrabUlek(int n) {
    Crab& crab = mCrabs[n];
    if (crab.held)
        return;
    if (crab.carries)
        changeKrabFrame(n, poseFrame(frameOf(n), Jolted));
    else if (inLayer(n))
        changeKrabFrame(n, poseFrame(frameOf(n), LandedOnGround));
    crab.speed = 0;
}

// Poses

void Crabs::changeKrabFrame(int n, int frame) {
    Crab& crab = mCrabs[n];
    // Asking for the pose already shown does not restart it, and leaves hotspot and riders as they
    // are.
    if (frameOf(n) == frame)
        return;
    // The hotspot and the riders are taken out and the holders forgotten before the jump. The new
    // pose then reports its holders to holderPlaced, so a holder still null afterwards is one that
    // this pose lacks.
    crab.sensor->removeFromParent();
    for (std::size_t slot = 0; slot < crab.holders.size(); ++slot) {
        if (crab.slots[slot] != kNone)
            mCrabs[crab.slots[slot]].anim->removeFromParent();
        crab.holders[slot] = nullptr;
    }
    crab.anim->jumpToFrame(frame);
    placeHotspot(n);
    // A pose that shows no holder for a rider throws it off.
    for (int slot = kSlots[n] - 1; slot >= 0; --slot)
        if (crab.slots[slot] != kNone && !crab.holders[slot]) {
            // The rider was taken out above and has no place of its own in the layer, so it falls
            // from the carrier's position. Going from the top down, fallOff still finds the crab
            // beneath each rider in its slot.
            fallOff(crab.slots[slot], {n, slot}, crab.anim->position());
        }
}

void Crabs::holderPlaced(int n, int slot, DisplayObject& holder) {
    Crab& crab = mCrabs[n];
    auto* container = dynamic_cast<Container*>(&holder);
    if (!container)
        return;
    crab.holders[slot] = *container;
    // This is how riders follow their carrier from pose to pose: each new holder takes in whoever
    // has its slot.
    if (const int rider = crab.slots[slot]; rider != kNone)
        container->addChild(mCrabs[rider].anim);
}

void Crabs::placeHotspot(int n) {
    Crab& crab = mCrabs[n];
    const double top = crab.carries ? kCarrierHotspotTop : kHotspotTop;
    const double height = crab.carries ? kCarrierHotspotHeight : kHotspotHeight;
    // The area follows the carries flag as it stands when the pose changes; changing the flag
    // alone does not resize it.
    crab.sensor->setArea({-crab.width / 2, top, crab.width, height});
    crab.anim->addChild(crab.sensor);
}

// Walking

void Crabs::walk(double seconds) {
    for (int n = kCount - 1; n >= 0; --n) {
        Crab& crab = mCrabs[n];
        // The rules only compute the step; the changes are made here. Held crabs and riders pass
        // through as well, with a speed of 0 set when they were picked up.
        const Walk step = crabs::walk(crab.anim->x(), crab.speed, seconds, kRows[n].bounds, crab.carries,
                                      crab.sensor->enabled());
        if (step.turnFrame) {
            crab.speed = 0;
            changeKrabFrame(n, *step.turnFrame);
        }
        if (step.panic)
            crab.panic = *step.panic;
        if (step.touchable)
            crab.sensor->setEnabled(*step.touchable);
        crab.anim->setX(step.x);
    }
}

void Crabs::onPoseLabel(std::string_view label, DisplayObject& poseAnim) {
    const int n = crabOf(poseAnim);
    if (n == kNone)
        return;
    Crab& crab = mCrabs[n];
    const int frame = frameOf(n);
    const double direction = facesLeft(frame) ? -1 : 1;
    if (label == "Stoji") {
        choosePose(n);
    } else if (label == "Chuze") {
        crab.speed = kWalkSpeed * direction;
        changeKrabFrame(n, poseFrame(frame, Walking));
    } else if (label == "Krok") {
        // Panic counts the steps a crab must still take. After a Drop label sets 3, the third step
        // is the first at which it can stop.
        if (--crab.panic <= 0 && chance() > kStopChance) {
            crab.speed = 0;
            changeKrabFrame(n, poseFrame(frame, Stopping));
        }
    } else if (label == "Stop") {
        changeKrabFrame(n, poseFrame(frame, Standing));
    } else if (label == "Otocka") {
        // The frame still has the old facing, so both the speed and the walking pose are reversed:
        // from Turning at 12 the crab goes to 15 with speed -100, and from 24 to 3 with speed 100.
        crab.speed = -kWalkSpeed * direction;
        changeKrabFrame(n, facesLeft(frame) ? Walking : Walking + kFacingLeft);
    } else if (label == "Drop") {
        changeKrabFrame(n, poseFrame(frame, Starting));
        crab.panic = kDropPanic;
    } else if (label == "sndMlask") {
        // The group's volume is multiplied in, so the munching is hushed with it: at 0.05 it plays
        // between 0.02 and 0.05.
        const double volume =
            assets().getSoundGroupVolumeByName(kCrabGroup) * (kMunchLeast + kMunchSpread * chance());
        sounds().playSoundVariation("Sopouchy/k/KrabMlask01v", kMunchVariants, volume);
    }
}

void Crabs::choosePose(int n) {
    changeKrabFrame(n, nextStandingFrame(frameOf(n), mCrabs[n].carries, chance()));
}

// Depth

void Crabs::updateKrabLayer(int n) {
    Crab& crab = mCrabs[n];
    switch (n) {
    case 0: return insertBelow(*mCovers[kCoverA], crab.anim);
    case 1:
        // Crabs 1 and 2 share the space behind cover C. Put directly below the cover, crab 1 would
        // come in front of crab 2.
        if (inLayer(2))
            return insertBelow(*mCrabs[2].anim, crab.anim);
        return insertBelow(*mCovers[kCoverC], crab.anim);
    case 2: return insertBelow(*mCovers[kCoverC], crab.anim);
    case 3: return insertBelow(*mCovers[kCoverB], crab.anim);
    case 4: return insertBelow(*mCovers[kCoverD], crab.anim);
    default: return insertAbove(*mCovers[kCoverD], crab.anim);
    }
}

// In front of crabs 0 to 4 and their rocks, but still behind the last cover on the right.
void Crabs::putBelowHeld(int n) {
    insertBelow(*mCovers[kCoverD], mCrabs[n].anim);
}

// Zoom comes back only when nothing else needs it off, including another crab or the totem in a
// second finger's hold.
void Crabs::zoomBack() const {
    if (feature<BubbleSpirit>().spiritShown() || gnome().isPlayingOnFlute() || !gnome().enabled() ||
        dragging() || feature<RockingTotem>().held())
        return;
    camera().setZoomEnabled(true);
}

// Lookups

int Crabs::getFreeKrabSlotHolderNum(int n) const {
    const Crab& crab = mCrabs[n];
    for (int slot = 0; slot < kSlots[n]; ++slot)
        if (crab.slots[slot] == kNone)
            return slot;
    return kNone;
}

void Crabs::krabZKraba(int n) {
    mCrabs[n].anim->setPosition(inLayer(n, {0, 0}));
}

void Crabs::updateDraggingOfs(int n, const Touch& touch) {
    mCrabs[n].grip = touch.locationIn(*mCrabs[n].anim);
}

int Crabs::frameOf(int n) const {
    return mCrabs[n].anim->currentFrame();
}

bool Crabs::inLayer(int n) const {
    return mCrabs[n].anim->parent() == mLayer.get();
}

// Searches the slots of all carriers. An empty seat, with carrier kNone, means that the crab rides
// on nobody.
Crabs::Seat Crabs::seatOf(int n) const {
    for (int j = 0; j < kCount; ++j)
        for (int slot = 0; slot < kSlots[j]; ++slot)
            if (mCrabs[j].slots[slot] == n)
                return {j, slot};
    return {};
}

// A label comes from the pose clip, whose parent is the crab's timeline, so the parent is compared
// and not the clip itself.
int Crabs::crabOf(const DisplayObject& anim) const {
    for (int n = 0; n < kCount; ++n)
        if (anim.parent() == mCrabs[n].anim.get())
            return n;
    return kNone;
}

Point Crabs::inLayer(int n, Point local) const {
    return convert(*mCrabs[n].anim, local, *mLayer);
}

} // namespace q3::sopouchy
