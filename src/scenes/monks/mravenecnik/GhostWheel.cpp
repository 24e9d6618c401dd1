/*
 * Runs a wheel that is dragged round its centre and carries four ghost clips. show puts up the
 * sprite and a holder of touch areas that turns with it; the DuchOut label enables those areas.
 * grab and drag record the finger's angle, and step, once a frame while the wheel is rotating,
 * makes the wheel chase it, with the ghost functions choosing the clips' frames. release snaps the
 * wheel to a quarter turn. When testSolved finds a solution it sets dvere and calls close;
 * afterClosing follows the last turn, and at the DuchEnd label the door opens and forget drops the
 * references.
 */
#include "scenes/monks/mravenecnik/GhostWheel.h"

#include "engine/core/Log.h"
#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/monks/mravenecnik/Boat.h"
#include "scenes/monks/mravenecnik/Door.h"
#include "scenes/monks/mravenecnik/GhostFrames.h"
#include "state/States.h"

#include <cmath>
#include <numbers>

namespace q3::mravenecnik {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;
constexpr Point kCentre{515, 220};
constexpr double kStartingDrag = 0.01;
// Radians of lead. Starting needs more than stopping (kCaughtUp), so a finger held near the wheel
// does not start and stop it by turns, and a smaller lead still counts as a tap.
constexpr double kStartingLead = 0.1;
constexpr double kCaughtUp = 0.05;
constexpr double kFastSpin = 0.2;
constexpr double kSnapSecondsPerRadian = 1.5;
constexpr double kClosingSeconds = 1.5;

constexpr std::array<Hotspot, 4> kGhostHotspots{{
    {"Duch1", {-150, -150, 140, 140}, Cursor::Button, Disabled},
    {"Duch2", {10, -150, 140, 140}, Cursor::Button, Disabled},
    {"Duch3", {10, 10, 140, 140}, Cursor::Button, Disabled},
    {"Duch4", {-150, 10, 140, 140}, Cursor::Button, Disabled},
}};

const SpiritLook kLook{.spirit = {{512, 512}},
                       .trail = {.at = {336, 41}, .scale = 0.35, .alpha = 0.9},
                       .upScale = 4,
                       .glow = Glow::Screen};

int ghostNumber(std::string_view name) {
    return name.back() - '0';
}

} // namespace

GhostWheel::GhostWheel(ScriptedScene& scene, Container& layer)
    : Feature(scene), mLayer(layer), mTrail(scene) {
    onPlaced({"Duch1", "Duch2", "Duch3", "Duch4"}, [this](TimelineMovie& ghost) {
        ghost.setNumId(ghostNumber(ghost.name()));
        mGhosts.at(ghostNumber(ghost.name()) - 1) = ghost;
    });
    addTouches();
    addLabels();
    onFrame([this](double seconds) {
        if (mRotating)
            step(seconds);
    });
    onDispose([this] { stopLoops(0, 0, 0); });
}

GhostWheel::~GhostWheel() = default;

// Opening and closing

void GhostWheel::show() {
    const Ref<DisplayObject> sprite = assets().getTimelineObject("Duch");
    mTrail.show(mLayer, sprite, kLook);
    mTrail.trail().changeWeights({.color = 0.36596F, .alpha = 0.88F});
    mSprite = sprite;
    mTouchHolder = mLayer.emplaceChild<Container>();
    mTouchHolder->setPosition(kCentre);
    for (const Hotspot& row : kGhostHotspots)
        scene().addHotspot(*mTouchHolder, row);
    // A solved wheel can close without resetting these two, so they are set afresh here.
    mIdle = true;
    mSpin = Spin::AtRest;
    sounds().playSound("Mravenecnik/Vylet");
}

void GhostWheel::close() {
    if (!mTouchHolder)
        return;
    mRotating = false;
    everyGhost([](int frame) { return ghost::closing(frame); });
    mSprite->removeTweens();
    sounds().playSound("Mravenecnik/Otocka");
    turnTo(mLeadsClockwise ? kTurn : 0, kClosingSeconds, Ease::InOut, [this] { afterClosing(); });
    mTouchHolder->removeAndDispose();
    mTouchHolder = {};
    stopLoops(1.2, 0.8, 0.3);
}

void GhostWheel::afterClosing() {
    everyGhost([](int frame) { return ghost::leaving(frame); });
    camera().setZoomEnabled(true);
    gnome().setEnabled(true);
    inventory().show(Motion::Animated, Showing::Forced);
    feature<Boat>().showMonk(true);
    sounds().playSound(states().Mravenecnik.dvere ? "Mravenecnik/ZaletGameOver" : "Mravenecnik/ZaletNic");
}

void GhostWheel::forget() {
    mTrail.remove();
    mSprite = {};
    if (mTouchHolder)
        mTouchHolder->removeAndDispose();
    mTouchHolder = {};
    mRotating = false;
    mGhosts = {};
}

// Touches

void GhostWheel::addTouches() {
    for (const Hotspot& row : kGhostHotspots) {
        const std::string_view name = row.name;
        onTouch(name, [this, name](TouchEvent& event) {
            const auto touches = event.touches();
            if (touches.size() != 1 || !mTouchHolder || !hotspot(name).enabled())
                return;
            if (touches.front().phase == TouchPhase::Began)
                grab(touches.front());
            else if (touches.front().phase == TouchPhase::Moved && mPressed)
                drag(touches.front());
        });
        onRelease(name, [this, name] { release(name); });
    }
}

/// Its angle round the wheel's centre, growing clockwise on the screen.
double GhostWheel::angleOf(const Touch& touch) const {
    const Point at = touch.locationIn(mLayer) - kCentre;
    return std::atan2(at.y, at.x) + kPi;
}

void GhostWheel::grab(const Touch& touch) {
    mSprite->removeTweens();
    mTouchHolder->removeTweens();
    mPressed = true;
    mMovedThisTouch = false;
    // All three start equal, so the lead is 0 and the wheel does not jump towards the finger.
    mFinger = mWheel = mFingerBefore = angleOf(touch);
    mSpeed = 0;
}

void GhostWheel::drag(const Touch& touch) {
    const double angle = angleOf(touch);
    // The angle wraps between 2π and 0: from 6.2 to 0.1 the difference is -6.1, which becomes
    // 0.18. Added up in mFinger, such steps let the finger lead by more than a full turn.
    double change = angle - mFingerBefore;
    if (change > kPi)
        change -= kTurn;
    else if (change < -kPi)
        change += kTurn;
    if (!mRotating && std::abs(change) > kStartingDrag) {
        mRotating = true;
        mSpinsClockwise = change > 0;
    }
    mFinger += change;
    mFingerBefore = angle;
}

void GhostWheel::release(std::string_view name) {
    mPressed = false;
    // A wheel that closed under the finger has nothing left to release.
    if (!mTouchHolder)
        return;
    if (mRotating) {
        mRotating = false;
        // Brought into [0, 2π) because restingAngle sends an angle at or below 0 to 0 when turning
        // anticlockwise. Sprite and holder take the same value, so the touch areas stay on the
        // ghosts.
        const double angle = ghost::normalised(mTouchHolder->rotation());
        mSprite->setRotation(angle);
        mTouchHolder->setRotation(angle);
        if (testSolved())
            return;
        // mIdle must still hold its value from the spin: were it already true, the wheel would
        // stay at its angle instead of going on to a quarter turn.
        const double target = ghost::restingAngle(angle, !mIdle, mLeadsClockwise, frames());
        const double seconds = kSnapSecondsPerRadian * std::abs(target - angle);
        stopLoops(0.8 * seconds, 0.5 * seconds, 0.2 * seconds);
        turnTo(target, seconds, Ease::Out);
        mAcceleration = 0;
        mSpeed = 0;
    }
    // startMoving sets this flag, not the drag itself, so a short drag whose lead never passed
    // kStartingLead still turns the ghost under the finger.
    if (mMovedThisTouch) {
        everyGhost([](int frame) { return ghost::toRest(frame); });
    } else if (const Ref<TimelineMovie>& touched = mGhosts.at(ghostNumber(name) - 1)) {
        if (const std::optional<int> turned = ghost::tapped(touched->currentFrame()))
            touched->jumpToFrame(*turned);
    }
    mIdle = true;
    mSpin = Spin::AtRest;
}

// The spin

void GhostWheel::step(double seconds) {
    double lead = mFinger - mWheel;
    mLeadsClockwise = lead > 0;
    if (!mIdle) {
        // A finger drawn back behind the wheel changes the sign of the lead, which brakes the
        // wheel through 0. Then the ghosts are brought to rest, and the check further down can
        // start the wheel the other way in the same frame.
        const bool turnedBack = mSpinsClockwise ? mSpeed < 0 : mSpeed > 0;
        if (turnedBack) {
            bringToRest();
        } else {
            if (mSpinsClockwise) {
                // The pull grows with the lead, up to one full turn: with acceleration 0.0135, a
                // lead of 2 and 0.02 seconds, the speed gains 0.00054.
                mSpeed = std::min(mSpeed + seconds * mAcceleration * std::min(lead, kTurn), mSpeedLimit);
            } else {
                // Limit and acceleration are negative here, and so is the lead while the finger is
                // ahead, so the product is positive and subtracting it takes the speed further
                // below 0.
                mSpeed = std::max(mSpeed - seconds * mAcceleration * std::max(lead, -kTurn), mSpeedLimit);
            }
        }
        // mSpeed is in radians per frame, not per second; elapsed time enters through the
        // acceleration.
        mWheel += mSpeed;
        mSprite->setRotation(mSprite->rotation() + mSpeed);
        mTouchHolder->setRotation(mTouchHolder->rotation() + mSpeed);
        lead = mFinger - mWheel;
    }
    if (mIdle && std::abs(lead) > kStartingLead) {
        startMoving(lead);
    } else if (mSpin == Spin::Moving && (lead > 0 ? mSpeed >= kFastSpin : mSpeed <= -kFastSpin)) {
        const bool allFacing = std::ranges::all_of(mGhosts, [this](const Ref<TimelineMovie>& ghost) {
            return ghost && ghost::facesSpin(ghost->currentFrame(), mSpinsClockwise);
        });
        everyGhost([](int frame) { return ghost::fastSpin(frame); });
        // Holds off another fast spin, and stopping on catching up, until the fourth ghost's fast
        // segment ends and ghostSegmentEnded sets Moving again, or the wheel turns back.
        mSpin = Spin::Fast;
        sounds().playSound(allFacing ? "Mravenecnik/RozuzleniNic" : "Mravenecnik/RozuzleniObarv");
    } else if (mSpin == Spin::Moving && !mIdle && std::abs(lead) < kCaughtUp) {
        everyGhost([](int frame) { return ghost::toRest(frame); });
        mSpin = Spin::AtRest;
        mFinger = mWheel;
        mSpeed = 0;
        mIdle = true;
        stopLoops(1.5, 1, 0.5);
    }
    if (!mIdle)
        setLoopVolumes();
}

void GhostWheel::startMoving(double lead) {
    mSpinsClockwise = lead > 0;
    // Ghosts still playing a stop or a turn are not on a rest frame and stay as they are;
    // segmentEnd sets them moving when that segment ends.
    everyGhost([this](int frame) { return ghost::start(frame, mSpinsClockwise); });
    mSpin = Spin::Moving;
    mSpeed = 0;
    mIdle = false;
    mMovedThisTouch = true;
    const auto facing = std::ranges::count_if(mGhosts, [this](const Ref<TimelineMovie>& ghost) {
        return ghost && ghost::facesSpin(ghost->currentFrame(), mSpinsClockwise);
    });
    const ghost::Move move = ghost::moveFor(static_cast<int>(facing));
    mSpeedLimit = mSpinsClockwise ? move.speedLimit : -move.speedLimit;
    mAcceleration = mSpinsClockwise ? move.acceleration : -move.acceleration;
    mLoops = move.loops;
    for (const char layer : {'A', 'B', 'C'})
        atmoLoops().playAtmoLoop(fmt::format("{}{}", mLoops, layer), 0);
}

void GhostWheel::bringToRest() {
    everyGhost([](int frame) { return ghost::toRest(frame); });
    stopLoops(1.5, 1, 0.5);
    mSpin = Spin::AtRest;
    mIdle = true;
}

void GhostWheel::setLoopVolumes() const {
    if (mLoops.empty())
        return;
    // The layers come in one after another. With a limit of 0.2, A grows from 0 to full at a speed
    // of 0.1, B from 0.05 to 0.15 and C from 0.1 to 0.2. Anticlockwise both speed and limit are
    // negative, so the quotients come out the same.
    const double half = mSpeedLimit / 2;
    const double quarter = mSpeedLimit / 4;
    atmoLoops().volumeAtmoLoop(mLoops + "A", std::clamp(mSpeed / half, 0.0, 1.0));
    atmoLoops().volumeAtmoLoop(mLoops + "B", std::clamp((mSpeed - quarter) / half, 0.0, 1.0));
    atmoLoops().volumeAtmoLoop(mLoops + "C", std::clamp((mSpeed - half) / half, 0.0, 1.0));
}

void GhostWheel::stopLoops(double a, double b, double c) const {
    if (mLoops.empty())
        return;
    atmoLoops().stopAtmoLoop(mLoops + "A", a);
    atmoLoops().stopAtmoLoop(mLoops + "B", b);
    atmoLoops().stopAtmoLoop(mLoops + "C", c);
}

void GhostWheel::turnTo(double angle, double seconds, Ease ease, std::function<void()> then) {
    // The sprite's animation alone carries the callback, so it is not run twice when the holder
    // turns too.
    animate(*mSprite, seconds).rotation(angle).ease(ease).then(std::move(then));
    if (mTouchHolder)
        animate(*mTouchHolder, seconds).rotation(angle).ease(ease);
}

// The ghosts

void GhostWheel::addLabels() {
    onLabel("DuchOut", [this] {
        feature<Boat>().showMonk(false);
        if (mGhosts[3])
            mGhosts[3]->jumpToFrame(ghost::kRestFrames[0]);
        for (const Hotspot& row : kGhostHotspots)
            sensors().enableSensor(row.name);
        sensors().enableSensors({"Chlupac", "Jeskyne"});
        gnome().setEnabled(true);
    });
    onLabel("D", [this](DisplayObject& sender) {
        // The ghost is the parent of the clip that sends the label; a parent of another kind is
        // ignored.
        if (const Ref<Container> parent = sender.parent())
            if (auto* ghost = dynamic_cast<TimelineMovie*>(parent.get()))
                ghostSegmentEnded(*ghost);
    });
    onLabel("DuchEnd", [this] {
        if (states().Mravenecnik.dvere)
            feature<Door>().open();
        forget();
    });
}

void GhostWheel::ghostSegmentEnded(TimelineMovie& ghost) {
    const int frame = ghost.currentFrame();
    const ghost::SegmentEnd end = ghost::segmentEnd(frame, mIdle, mSpinsClockwise);
    if (end.kind == ghost::SegmentEnd::Kind::Leaves) {
        const int index = ghostNumber(ghost.name()) - 1;
        const Ref<TimelineMovie> leaving(&ghost);
        mGhosts.at(index) = {};
        leaving->removeAndDispose();
        return;
    }
    if (end.kind == ghost::SegmentEnd::Kind::GoesTo)
        ghost.jumpToFrame(end.frame);
    // Duch4 stands for all four: the end of its fast segment ends the fast spin. The frame read
    // before the jump is tested, since the jump has already taken the clip out of its fast
    // segment.
    if (ghost.name() == "Duch4" && ghost::inFastSpin(frame)) {
        mSpin = Spin::Moving;
        testSolved();
    }
}

bool GhostWheel::testSolved() {
    if (!mTouchHolder || !ghost::solved(frames()))
        return false;
    // Set before close, because afterClosing picks its sound by it and DuchEnd opens the door by
    // it.
    states().Mravenecnik.dvere = true;
    close();
    return true;
}

std::array<int, 4> GhostWheel::frames() const {
    std::array<int, 4> result{};
    // An absent ghost counts as frame 0, which solved never accepts.
    for (std::size_t index = 0; index < mGhosts.size(); ++index)
        result.at(index) = mGhosts.at(index) ? mGhosts.at(index)->currentFrame() : 0;
    return result;
}

void GhostWheel::everyGhost(const std::function<int(int)>& change) const {
    for (const Ref<TimelineMovie>& ghost : mGhosts)
        if (ghost)
            ghost->jumpToFrame(change(ghost->currentFrame()));
}

} // namespace q3::mravenecnik
