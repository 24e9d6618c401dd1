/*
 * Drives the monk's boat: arriving, lying at the shore, letting the gnome off or on, and leaving
 * for the lake. Taps only store a wish in mAshoreTo, mBoarding or mLeaving and speed up the monk;
 * the label "Lod" in his loop carries it out, and further labels finish the move. The gnome is
 * physically rehung between the garden and the boat's holders, so he has to be taken out before a
 * frame change and put back after it. The record's lod says where a saved game resumes: 1
 * arriving, 2 moored with him aboard, 3 pushing off, 0 when he is not aboard.
 */
#include "scenes/monks/mravenecnik/Boat.h"

#include "engine/core/Log.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Placement.h"
#include "scenes/monks/MonkMirror.h"
#include "scenes/monks/mravenecnik/Depth.h"
#include "scenes/monks/mravenecnik/Layout.h"
#include "state/States.h"

namespace q3::mravenecnik {

using monks::MonkMirror;

namespace {

// The voyage's frames.
constexpr int kMooredVoyage = 1;
constexpr int kArriving = 2;
constexpr int kLeavingVoyage = 3;
// The monk's frames.
constexpr int kBackingOff = 2;
constexpr int kWaiting = 3;
constexpr int kLetsAshore = 4;
constexpr int kTakesAboard = 5;
constexpr int kPushingOff = 6;

constexpr double kMonkAbove = 55;
constexpr double kMirrorBelow = 147;
constexpr double kOffStage = -500;
constexpr double kLeavingSlowness = 4;
constexpr double kExitFade = 2;
constexpr std::string_view kPushOff = "Mravenecnik/MonkAVypluti01";

auto& record() {
    return states().Mravenecnik;
}

} // namespace

Boat::Boat(ScriptedScene& scene, bool monkPresent) : Feature(scene), mPresent(monkPresent) {
    onPlaced("LodPlavba", [this](TimelineMovie& clip) { mVoyage = clip; });
    onPlaced("LodPluje", [this](TimelineMovie& clip) { mSailing = clip; });
    onPlaced("LodObj", [this](Container& placeholder) {
        // Only the placeholder's position is wanted, so its own drawing is removed; follow() puts
        // the monk's pictures there instead.
        placeholder.removeChildren();
        mPlaceholder = placeholder;
    });
    onPlaced("SLod", [this](Container& holder) { mHolder = holder; });
    onPlaced("SLodR", [this](Container& holder) { mHolderMirror = holder; });
    onFrame([this] { follow(); });
    addTaps();
    addLabels();
}

Boat::~Boat() = default;

bool Boat::aboard() const {
    return mPresent && gnome().isStandingAt(kAboard);
}

// Entry

void Boat::resume(bool fromLake) {
    if (!mPresent)
        return removeMonk();
    // With the gnome ashore, the boat needs no more than a waiting monk; everything below is for a
    // gnome aboard.
    if (!gnome().isStandingAt(kAboard))
        return monkFrame(kWaiting);
    if (!fromLake)
        camera().focusTo(kShoreView, Motion::AtOnce);
    Skritek& skritek = gnome();
    switch (record().lod) {
    case 1:
        voyageFrame(kArriving);
        // Has to come before intoBoat(), which passes this value on to the reflection.
        mReflectionAlpha = 1;
        intoBoat();
        skritek.moveToWaypoint(kAboard);
        skritek.setEnabled(false);
        // Off the stage until the boat's placeholder brings them.
        for (DisplayObject* picture : pictures())
            picture->setX(kOffStage);
        break;
    case 3:
        sounds().playSound(kPushOff);
        monkFrame(kPushingOff);
        intoBoat();
        break;
    default: moored(); break;
    }
}

void Boat::removeMonk() {
    feature<MonkMirror>().removeMonk();
}

void Boat::showMonk(bool visible) const {
    for (DisplayObject* picture : pictures())
        picture->setVisible(visible);
}

// Either entry may be null, so callers loop over what is there and need no check of their own.
std::vector<DisplayObject*> Boat::pictures() const {
    const MonkMirror& mirror = feature<MonkMirror>();
    std::vector<DisplayObject*> found;
    for (DisplayObject* picture : {mirror.monk(), mirror.reflection()})
        if (picture)
            found.push_back(picture);
    return found;
}

std::vector<TimelineMovie*> Boat::monkClips() const {
    const MonkMirror& mirror = feature<MonkMirror>();
    std::vector<TimelineMovie*> found;
    for (TimelineMovie* clip : {mirror.monkClip(), mirror.reflectionClip()})
        if (clip)
            found.push_back(clip);
    return found;
}

/// The boat lies at the shore with him aboard.
void Boat::moored() {
    gnome().requirePoseDirection = 0;
    monkFrame(kWaiting);
    // The holders of the moored boat are placed by its frame.
    voyageFrame(kMooredVoyage);
    intoBoat();
    // Without a placeholder follow() returns early, and the monk's pictures stay where the moored
    // boat has them.
    mSailing = {};
    mPlaceholder = {};
    Skritek& skritek = gnome();
    skritek.noIdle = false;
    skritek.setEnabled(true);
    hotspot("Lod").setCursor(Cursor::Up);
    sensors().enableSensors({"Jezero", "Lod"});
}

// The monk's images go with the boat while it moves.
void Boat::follow() {
    // The placeholder counts only while the voyage holds it.
    if (!mPlaceholder || !mVoyage || !mVoyage->contains(*mPlaceholder))
        return;
    const Matrix& place = mPlaceholder->matrix();
    const MonkMirror& mirror = feature<MonkMirror>();
    // With the placeholder at y 300, the monk is put at 300 - 55 = 245 and his reflection at 245 +
    // 147 = 392.
    if (DisplayObject* monk = mirror.monk())
        monk->setPosition(place.tx, place.ty - kMonkAbove);
    if (DisplayObject* reflection = mirror.reflection())
        reflection->setPosition(place.tx, place.ty - kMonkAbove + kMirrorBelow);
}

// Wishes

bool Boat::takeWalkTap(int waypoint) {
    if (!aboard())
        return false;
    mAshoreTo = waypoint;
    Skritek& skritek = gnome();
    // The first tap disables him, so a further tap before the landing changes the target without a
    // second answer.
    if (skritek.enabled())
        skritek.ano();
    turnToShore();
    skritek.setEnabled(false);
    hurryMonk(60);
    // No departure can be asked for once a landing is under way.
    sensors().disableSensor("Jezero");
    return true;
}

void Boat::addTaps() {
    onRelease("Lod", [this] {
        // The cursor doubles as the state: Up is set while he is aboard and Down while he is
        // ashore, so a change to it elsewhere also changes what this tap means.
        if (hotspot("Lod").cursor() == Cursor::Up) {
            mAshoreTo = kShore;
        } else {
            mBoarding = true;
        }
        turnToShore();
        touchFeedback().displayTouchCursor(hotspot("Lod").cursor(), Repeat::Suppressed);
        gnome().ano();
        gnome().setEnabled(false);
        sensors().disableSensor("Lod");
        hurryMonk(60);
    });
    onRelease("Jezero", [this] {
        camera().setZoomEnabled(false);
        camera().focusTo(kShoreView);
        mLeaving = true;
        // A landing wish would win over the departure at the label "Lod", so it is cleared.
        mAshoreTo = 0;
        sensors().disableAllSensors();
        hurryMonk(40);
        gnome().ano();
        touchFeedback().displayTouchCursor(Cursor::Left);
    });
    onEnter("P1", [this] {
        if (mPresent) {
            hotspot("Lod").setCursor(Cursor::Down);
            sensors().enableSensor("Lod");
        }
    });
    onLeave("P1", [] { sensors().disableSensor("Lod"); });
}

/// Facing right, he turns to the shore first.
void Boat::turnToShore() const {
    if (gnome().poseDirection() == kRight)
        gnome().setIdleAction("Otocka");
}

// The monk's loop

void Boat::addLabels() {
    onLabel("Priplouva", [] {
        // Held to the left and kept from idling while the boat comes in; moored() lifts both.
        gnome().requirePoseDirection = kLeft;
        gnome().noIdle = true;
    });
    onLabel("Breh", [this] {
        camera().focusTo(kShoreView, Motion::Animated, Zoom::Enable);
        // He leaves the old holder first, because moored() changes the voyage's frame and then
        // hangs him into the holders that belong to it.
        outOfBoat();
        moored();
        mAshoreTo = 0;
        record().lod = 2;
    });
    onLabel("Lod", [this] {
        // The order decides which wish is served: landing, then boarding, then leaving. With none
        // set, the monk's loop simply goes on.
        if (mAshoreTo > 0) {
            // Out of the boat he has no parent, so Depth has to hang him into the garden before
            // ZLodi shows him there.
            outOfBoat();
            monkFrame(kLetsAshore);
            feature<Depth>().inFrontOfDroppings();
        } else if (mBoarding) {
            gnome().hide();
            monkFrame(kTakesAboard);
            mBoarding = false;
        } else if (mLeaving) {
            // Recorded before the push-off begins, so a game saved during it resumes in case 3 of
            // resume().
            record().lod = 3;
            sounds().playSound(kPushOff);
            outOfBoat();
            monkFrame(kPushingOff);
            intoBoat();
            camera().focusTo(kLakeView);
            camera().spring.focusAC = kLeavingSlowness;
        }
    });
    onLabel("ZLodi", [this] {
        Skritek& skritek = gnome();
        // With mAshoreTo equal to kShore he gets -1 and stays by the boat; with 5, say, he lands
        // at the shore and goes on to waypoint 5. The target is therefore cleared only after this
        // call.
        skritek.moveToWaypoint(kShore, mAshoreTo == kShore ? -1 : mAshoreTo, kRight);
        skritek.show();
        skritek.noIdle = false;
        hotspot("Lod").setCursor(Cursor::Down);
        mAshoreTo = 0;
        record().lod = 0;
    });
    onLabel("MonkCeka", [this] { monkFrame(kWaiting); });
    // The record knows him aboard before the save that follows places him there.
    onLabel("DoLodi", [this] {
        record().lod = 2;
        gnome().requirePoseDirection = 0;
        // From here on his reflection is at full strength, and it must be set before intoBoat()
        // uses it.
        mReflectionAlpha = 1;
        intoBoat();
        Skritek& skritek = gnome();
        skritek.show();
        skritek.setEnabled(false);
        skritek.moveToWaypoint(kAboard, -1, kLeft);
        mAshoreTo = 0;
    });
    onLabel("VLodi", [this] {
        outOfBoat();
        monkFrame(kWaiting);
        intoBoat();
        Skritek& skritek = gnome();
        // DoLodi placed him facing left; now that the monk has finished, he turns round and the
        // boat's sensors open for the next wish.
        skritek.setPoseDirection(-skritek.poseDirection());
        hotspot("Lod").setCursor(Cursor::Up);
        sensors().enableSensors({"Jezero", "Lod"});
        mAshoreTo = 0;
        skritek.setEnabled(true);
    });
    onLabel("Couva", [this] {
        outOfBoat();
        monkFrame(kBackingOff);
        // Monk and voyage both change frame while the gnome is out, and only then does he go into
        // the holders.
        voyageFrame(kLeavingVoyage);
        intoBoat();
    });
    onLabel("Odplouva", [] {
        global().zatmeni(Fade::ToBlack, kExitFade, "Jezero", "Mravenecnik");
        // The trip is over as far as this scene is concerned, so the next visit does not start
        // with the push-off again.
        record().lod = 0;
        atmoLoops().stopAllAtmoLoop(2.5);
    });
}

void Boat::voyageFrame(int frame) const {
    if (!mVoyage)
        return log("the boat's voyage is not placed");
    mVoyage->jumpToFrame(frame);
}

void Boat::monkFrame(int frame) const {
    // Picture and reflection always get the same frame, or the mirror image would show another
    // movement.
    for (TimelineMovie* clip : monkClips())
        clip->jumpToFrame(frame);
}

void Boat::hurryMonk(double peakFps) const {
    // Both clips are sped up alike to keep the reflection in step.
    for (TimelineMovie* clip : monkClips())
        clip->speedUp(peakFps, 4, 30);
}

void Boat::intoBoat() const {
    // Both holders are required, as the gnome and his reflection hang in separate ones. If either
    // is missing, he stays where he was.
    if (!mHolder || !mHolderMirror) {
        log("the boat's holders are not placed");
        return;
    }
    gnome().enableReflection(mHolderMirror, mReflectionAlpha);
    mHolder->addChild(Ref<DisplayObject>(gnome()));
}

void Boat::outOfBoat() const {
    // Leaves him without a parent; each caller must follow with intoBoat() or another placement,
    // or he is not drawn.
    gnome().removeFromParent();
    gnome().removeReflection();
}

} // namespace q3::mravenecnik
