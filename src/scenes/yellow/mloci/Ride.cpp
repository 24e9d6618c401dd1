/*
 * Drives one car journey across two halves of a scene that replace each other. Touches give the
 * pump an angle, stepLever advances the pump frame by frame, and once enough strokes are stored it
 * starts a push, a tween that moves the ride clip forward. A half must call useCarHolder before
 * showCar or showRide, since both act on the stored holder. While mRideClip is empty the lever
 * cannot be grabbed. Reaching the top frame leads to release, whose fade ends with the label that
 * lets the gnome out.
 */
#include "scenes/yellow/mloci/Ride.h"

#include "engine/input/TouchEvent.h"
#include "game/core/Screen.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/mloci/DetailView.h"
#include "scenes/yellow/mloci/Layout.h"
#include "scenes/yellow/mloci/Newts.h"
#include "scenes/yellow/mloci/PondHalf.h"
#include "scenes/yellow/mloci/Song.h"
#include "scenes/yellow/mloci/StationHalf.h"
#include "state/States.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace q3::mloci {

namespace {

constexpr double kPushSeconds = 1.5;
constexpr double kRestoredPushSeconds = 1;
// Clip frames covered by one full push: a push begun at frame 1 ends at frame 89.
constexpr int kFramesPerPush = 88;
/// A push that ends here or later has brought the car up.
constexpr int kTopFrame = 919;
/// Below the lever's pivot the finger does not move it.
constexpr double kLeverReach = -100;
// About a quarter turn. Added to the atan2 of a finger straight above the pivot, which is minus a
// quarter turn, it gives an angle close to 0.
constexpr double kUpright = 1.571;
constexpr Point kLeverPivot{117, 493};

// Radians per frame, so one full swing takes about 209 frames.
constexpr double kSwingStep = 0.03;
constexpr double kSwingFollow = 1.0 / 50;
constexpr double kSwingStanding = -0.05;
constexpr double kSwingPushed = -0.15;

constexpr Point kStationEmptyCar{1464.6, 334.3};
constexpr Point kStationFullCar{1573.6, 374.45};

/// The stage's middle, in the units of the camera's pan targets.
constexpr double kDesignMiddle = 960;

} // namespace

Shot pondCarView() {
    return {-0.780965495116057, 0.23587501525853127, 0.33 + 0.5 * global().screen().scaleByDPIinPercent()};
}

Ride::Ride(ScriptedScene& scene) : Feature(scene) {
    // The clip is stopped because its frame is chosen from the pump's state, not by playing.
    onPlaced("JizdaPakovani", [this](TimelineMovie& clip) {
        mPumping = clip;
        clip.stop();
    });
    onPlaced("JizdaKolecko", [this](DisplayObject& wheel) { mWheel = wheel; });
    // These two labels are sent by fadeLever when a fade ends.
    sends({"Vystup", "PakaPryc"});

    mRideHolder = make<Container>();
    mRideHolder->addChild(assets().getTimelineObject("JizdaPakovaniVse"));
    assets().overrideTimelineObject("JizdaNahoruHolder", mRideHolder);

    // The lever is added between the two neck images, so it is drawn over the back one and under
    // the front one.
    mLeverLayer = make<Container>();
    addImage(*mLeverLayer, "Mloci/Lanovka/DetailPakaHrdloZadek", {{-101, 819}});
    mLever = addImage(*mLeverLayer, "Mloci/Lanovka/DetailPaka", {{1, 954}, {-1, 1}});
    mLever->setName("DetailPaka");
    mLever->setPivot(kLeverPivot);
    mLever->setTouchable(true);
    mLever->setCursor(Cursor::Button);
    mLever->touched.connect(scope(), [this](TouchEvent& event) { onTouchLever(event); });
    addImage(*mLeverLayer, "Mloci/Lanovka/DetailPakaHrdloPredek", {{-185, 832}});
    mLeverLayer->setVisible(false);
    scene.parent()->addChildAt(mLeverLayer, 2);

    onLayout([this](const CameraView&) { placeLever(); });
    onFrame([this] {
        if (mWorking)
            stepLever();
        swing();
    });
    // The layer hangs on the scene's parent and the ride holder may be in no parent at all, so
    // both are disposed of here explicitly.
    onDispose([this] {
        mLeverLayer->removeAndDispose();
        mRideHolder->dispose();
    });
}

Ride::~Ride() = default;

// Also forgets the ride clip, which belonged to the previous holder; the lever stays dead until a
// new clip is stored.
void Ride::useCarHolder(ClipSlot& holder, Half half) {
    mCarHolder = holder;
    mHalf = half;
    mRideClip = {};
}

void Ride::showCar(std::string_view clip) {
    mRideHolder->removeFromParent();
    if (mHalf == Half::Station)
        mCarHolder->setPosition(clip == "LanovkaPrazdna" ? kStationEmptyCar : kStationFullCar);
    mCarHolder->showAny(clip);
}

TimelineMovie& Ride::showRide(std::string_view clip) {
    showCar(clip);
    return mCarHolder->clip();
}

// Setting mPushMade marks a ride begun at the pond, so that rideOnAtStation lets the new clip run
// on instead of restoring a saved frame.
void Ride::readyAtPond() {
    mPushMade = true;
    mRideClip = showRide("LanovkaPakovani1");
    mRideClip->stop();
    mRideClip->setTouchable(false);
    mPump.ready();
    if (mPumping)
        mPumping->gotoAndStop(mPump.clipFrame());
    mSwingOn = true;
    mStanding = true;
    mAtTop = false;
    mSwingTarget = kSwingStanding;
    // Until he is out at the top, a touch on the scene's background does nothing.
    sensors().disableSensor("BG");
    sensors().enableSensor("Lanovka");
}

// The ride clip is emptied first, so a new touch on the fading lever can no longer grab it.
void Ride::getOutAtPond() {
    mRideClip = {};
    showCar("MlociVystup");
    fadeLever(0, 0.5, "PakaPryc");
    mWorking = false;
}

// Reached from inside onPush, while the clip is being forwarded. The cancelled push leaves
// mStanding false, so no new push starts until standAtStation sets it again.
void Ride::leavePond() {
    feature<PondHalf>().feature<Newts>().updateMlokStates();
    // Cut without its end, so that its strokes stay counted.
    mPush.cancel();
    global().setLastScenePosition(kCarUp);
    mRideHolder->removeFromParent();
    mRideClip = {};
    // A game saved from here on resumes the ride at the station's clip, which has other frames.
    states().Mloci.jizdaFrame = 0;
    feature<StationHalf>().openWithCar();
    scene().updateParalax(0);
    scene().addBoky();
    atmoLoops().stopAtmoLoop(kPondLoop, 15);
    music().stopMusic(15);
    feature<Song>().fadeOut(10);
}

void Ride::rideOnAtStation(TimelineMovie& clip) {
    mRideClip = clip;
    if (!mPushMade)
        restore();
}

void Ride::standAtStation(TimelineMovie& clip) {
    // A restored ride pushes through this label.
    if (mPush.active())
        return;
    mRideClip = clip;
    clip.stop();
    mStanding = true;
    camera().focusTo(kStationTopView);
    camera().setFocusAC2(5.8, 6.5);
}

// Storing the clip's last frame makes a later restore go straight to the top. It must happen
// before mRideClip is emptied.
void Ride::getOutAtTop() {
    // Faded out, it would still take the touches meant for the station.
    hideLever();
    feature<Song>().dispose();
    if (mRideClip)
        states().Mloci.jizdaFrame = mRideClip->totalFrames();
    mRideHolder->removeFromParent();
    mRideClip = {};
    showCar("LanovkaNahoruVystup");
    camera().focusRight();
    mWorking = false;
}

void Ride::arriveAtPond(TimelineMovie& clip) {
    clip.stop();
    global().setLastScenePosition(kCarDown);
    mRideClip = {};
    feature<PondHalf>().openWithCar();
    camera().focusTo(kDownView, Motion::AtOnce);
    scene().updateParalax(0);
    scene().addBoky();
}

void Ride::showLever() {
    mLeverLayer->setAlpha(0);
    mLeverLayer->setVisible(true);
    mLeverFade.replace(animate(*mLeverLayer, 0.3).alpha(1).ease(Ease::In));
}

// Cancelling the fade also drops the label it would have sent at its end.
void Ride::hideLever() {
    mLeverFade.cancel();
    mLeverLayer->setVisible(false);
}

void Ride::onTouchLever(TouchEvent& event) {
    if (const Touch* began = event.find(*mLever, TouchPhase::Began); began && mRideClip)
        grabLever(*began);
    if (!mWorking)
        return;
    if (const Touch* moved = event.find(*mLever, TouchPhase::Moved))
        moveLever(*moved);
    // At the top, mWorking stays set after the finger lifts, so stepLever can still bring the
    // lever back to 0 while it fades. Below the top, lifting the finger just stops the pumping.
    if (event.count(*mLever, TouchPhase::Ended) == 1) {
        if (mAtTop)
            release();
        else
            mWorking = false;
    }
}

void Ride::grabLever(const Touch& touch) {
    camera().disableZoomImmediate();
    if (mHalf == Half::Pond) {
        camera().focusTo(pondCarView());
        camera().setFocusAC2(0.5, 0.8);
    }
    mWorking = true;
    // The arm is mirrored: its own x runs the other way.
    mGrabOffset = -(touch.locationIn(*mLever).x - kLeverPivot.x);
}

// A finger 200 right of and 200 above the pivot, with no grab offset, gives atan2(-200, 200) =
// -0.785 and so an angle of about 0.786. At y = -50 the touch is ignored and the last aim stays.
void Ride::moveLever(const Touch& touch) {
    const Point at = touch.locationIn(*mLeverLayer);
    const double x = at.x - (mLever->x() + mGrabOffset);
    const double y = at.y - mLever->y();
    if (y < kLeverReach)
        mPump.aim(kUpright + std::atan2(y, x));
}

void Ride::stepLever() {
    const LeverPump::Step step = mPump.step();
    mLever->setRotation(mPump.angle());
    if (mPumping)
        mPumping->gotoAndStop(mPump.clipFrame());
    if (mHalf == Half::Station && !mAtTop)
        followPump();
    switch (step) {
    case LeverPump::Step::LowEnd: sounds().playSoundVariation("Mloci/LanovkaPaka02v", 1); break;
    case LeverPump::Step::HighEnd: sounds().playSoundVariation("Mloci/LanovkaPaka01v", 1); break;
    case LeverPump::Step::Creak: sounds().playSoundVariation("Mloci/LanovkaPakaVrz01v", 3); break;
    case LeverPump::Step::Quiet: break;
    }
    // Strokes made during a push wait in the pump, because mStanding is false until that push
    // completes.
    if (mStanding && mPump.canPush() && mRideClip)
        startPush(kPushSeconds, true);
}

/// In the station the camera keeps the climbing car in view.
void Ride::followPump() {
    Container* layer = scene().animSkretLayer();
    if (!mPumping || !layer)
        return;
    const double x = layer->globalToLocal(mPumping->localToGlobal({})).x;
    // A car at x = 480 gives 0.5, one at the middle gives 0, and one at 1920 or beyond gives -1.
    camera().spring.focusX = std::clamp((kDesignMiddle - x) / kDesignMiddle, -1.0, 1.0);
}

void Ride::swing() {
    if (!mSwingOn || !mPumping)
        return;
    mSwingPhase += kSwingStep;
    // The amplitude closes a fiftieth of the gap each frame, so a new target changes the swing
    // gradually: from 0 towards -0.05 the first step is -0.001.
    mSwingAmp += (mSwingTarget - mSwingAmp) * kSwingFollow;
    mRideHolder->setRotation(mSwingAmp * std::sin(mSwingPhase));
}

void Ride::startPush(double seconds, bool moves) {
    sensors().disableSensor("Lanovka");
    mStanding = false;
    // Dropping whole turns keeps the phase small without changing its sine.
    mSwingPhase = std::fmod(mSwingPhase, 2 * std::numbers::pi);
    mSwingTarget = mAtTop ? 0 : kSwingPushed;
    sounds().playSoundVariation("Mloci/LanovkaKlap03v", 2);
    mPushStart = mRideClip->currentFrame();
    // The saved frame is where this push starts, so a game saved halfway through resumes from
    // before it.
    states().Mloci.jizdaFrame = mPushStart;
    Tween& push = animate(seconds).ease(Ease::Out).then([this] { onPushComplete(); });
    if (moves)
        push.value(0, 1, [this](double value) { onPush(value); });
    mPush.replace(push);
}

void Ride::onPush(double value) {
    // At the top the car goes no further, but the wheel still turns.
    if (!mAtTop && mRideClip) {
        // Forwarding can run leavePond, which empties mRideClip; this reference keeps the clip
        // alive until the call returns. From frame 89, a value of 0.5 leads to frame 133.
        const Ref<TimelineMovie> clip = mRideClip;
        const int frame =
            std::min(static_cast<int>(std::lround(mPushStart + kFramesPerPush * value)), clip->totalFrames());
        // This may pass the pond's swap, which builds the station from here.
        clip->forwardToFrame(frame);
    }
    if (mWheel)
        mWheel->setRotation(2 * std::numbers::pi * value);
}

// If a finger still holds the lever at the top, release waits until onTouchLever sees it lifted.
// Otherwise it happens here.
void Ride::onPushComplete() {
    if (mRideClip && mRideClip->currentFrame() >= kTopFrame) {
        mAtTop = true;
        if (!mWorking)
            release();
    }
    mStanding = true;
    mPump.spendPush();
    if (!mPump.canPush())
        mSwingTarget = kSwingStanding;
}

void Ride::release() {
    mPump.aim(0);
    camera().setZoomEnabled(true);
    mPump.setStrokes(0);
    fadeLever(0, 0.5, "Vystup");
}

// A saved 0, as left by leavePond, is clamped to frame 1. A saved last frame counts as a finished
// ride and skips the lever altogether.
void Ride::restore() {
    const int last = mRideClip->totalFrames();
    mPushStart = std::clamp(states().Mloci.jizdaFrame, 1, last);
    mRideClip->gotoAndStop(mPushStart);
    if (mPushStart == last) {
        onPushComplete();
        camera().focusRight(Motion::AtOnce);
        return;
    }
    mLeverLayer->setAlpha(0);
    mLeverLayer->setVisible(true);
    mLeverFade.replace(animate(*mLeverLayer, 1.3).alpha(1).ease(Ease::In));
    // Set without a finger, so the pump is stepped from the start.
    mWorking = true;
    mStanding = false;
    camera().disableZoomImmediate();
    mSwingTarget = kSwingPushed;
    mPump.setStrokes(LeverPump::kStrokesPerPush);
    // This tween has no value callback: the clip stays on its saved frame for a second, and the
    // end then spends the strokes given above and allows the next push.
    mPush.replace(animate(kRestoredPushSeconds).ease(Ease::Out).then([this] { onPushComplete(); }));
}

void Ride::fadeLever(double alpha, double seconds, std::string_view label) {
    // The label is copied because the fade ends long after the caller's view may have gone.
    const std::string sent(label);
    mLeverFade.replace(animate(*mLeverLayer, seconds).alpha(alpha).then([this, sent] {
        scene().onAnimLabel(nullptr, sent);
    }));
}

/// Under the scene at the foot of the screen, whatever the camera does.
void Ride::placeLever() {
    const double scale = global().screen().scale();
    mLeverLayer->setScale(scale);
    // Centred across the stage, with the layer's height kGameHeight landing exactly on the stage's
    // lower edge at any scale.
    mLeverLayer->setPosition({camera().fit.stageWidth / 2, camera().fit.stageHeight - scale * kGameHeight});
}

} // namespace q3::mloci
