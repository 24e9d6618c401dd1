#include "scenes/termite/jungle/SpringSucker.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/input/TouchEvent.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/MatrixTrackPlayer.h"
#include "scenes/termite/jungle/Tapir.h"
#include "state/States.h"

namespace q3::jungle {

namespace {

// Frames of the sucker's own clip.
constexpr int kGone = 1;
constexpr int kHangs = 2;
constexpr int kFlies = 3;

/// The stalk's root, from the clip's place.
constexpr Point kRootOffset{-75, -45};
/// Pulled beyond this frame of the swing, to the right, the sucker tears loose.
constexpr double kTearsLoose = 350;
/// Let go below this frame, at the far left end, it may reach the tapir.
constexpr double kFarLeft = 10;
/// The tapir's sucking clip has turned its rear by then.
constexpr int kRearTurned = 340;
// The stalk creaks once as it is stretched past the one and is ready again once back past the other.
constexpr double kStretchedFrom = 88;
constexpr double kSlackFrom = 120;

struct Release {
    double damping;
    double seconds;
};
constexpr double kGrabDamping = 0.2;
constexpr double kKick = 5;
constexpr Release kTornLoose{0.9, 1};
constexpr Release kMissed{0.965, 6};
constexpr Release kLetGo{0.9, 1.5};

constexpr std::string_view kStretch = "Jungle/Kytky/PrisavkaNatah01";
constexpr std::string_view kSprungRight = "Jungle/Kytky/PrisavkaPust01";
constexpr std::string_view kSprungLeft = "Jungle/Kytky/PrisavkaPust02";
constexpr std::string_view kFlung = "Jungle/Kytky/PrisavkaPust03";

} // namespace

SpringSucker::SpringSucker(ScriptedScene& scene, Ref<TimelineMovie> hanging, MatrixTrackPlayer& swing,
                           Tapir& tapir)
    : Feature(scene), mHanging(std::move(hanging)), mSwing(swing), mTapir(tapir) {
    mSwing.setVisible(false);
    if (mHanging)
        mHanging->jumpToFrame(kHangs);
    onPress("PrisavkaTapir", [this](const Touch& touch) { grab(touch); });
    onTouch("PrisavkaTapir", [this](TouchEvent& event) { follow(event); });
    onLabel("PrisavkaZadek", [this] { landed(); });
    onFrame([this] {
        if (mSwing.visible())
            step();
    });
}

SpringSucker::~SpringSucker() = default;

double SpringSucker::targetFor(const Touch& touch) const {
    const Point root{mHanging->x() + kRootOffset.x, mHanging->y() + kRootOffset.y};
    return Spring::targetFor(touch.locationIn(*mSwing.parent()), root);
}

void SpringSucker::grab(const Touch& touch) {
    if (!mHanging)
        return;
    mPulling = true;
    mHeld = true;
    const double target = targetFor(touch);
    mSpring.pull(target, kGrabDamping, kKick);
    camera().disableZoomImmediate();
    mBack.cancel();
    mSwing.setVisible(true);
    mSwing.setCurrentFrame(target);
    mHanging->setVisible(false);
    mHanging->jumpToFrame(kGone);
}

/// Moves from the last to the first, then the end of the touch, even once the hotspot is off: the camera
/// must not stay held.
void SpringSucker::follow(const TouchEvent& event) {
    const DisplayObject& spot = event.currentTarget();
    for (int i = event.count(spot, TouchPhase::Moved) - 1; i >= 0 && mPulling; --i) {
        mSpring.aim(targetFor(*event.find(spot, TouchPhase::Moved, i)));
        if (mSpring.target() > kTearsLoose) {
            mPulling = false;
            mSpring.pull(Spring::kHanging, kTornLoose.damping, kKick);
            mBack.replace(after(kTornLoose.seconds, [this] { handBack(); }));
        }
    }
    if (event.find(spot, TouchPhase::Ended) != nullptr)
        letGo();
}

void SpringSucker::letGo() {
    if (!std::exchange(mHeld, false))
        return;
    camera().setZoomEnabled(true);
    if (!std::exchange(mPulling, false))
        return;
    const double frame = mSwing.currentFrame();
    if (frame < kFarLeft) {
        if (tapirKeepsStill())
            stick();
        else
            springBack(kMissed.damping, kMissed.seconds);
        sounds().playSound(kFlung);
        return;
    }
    springBack(kLetGo.damping, kLetGo.seconds);
    sounds().playSound(frame > kSlackFrom ? kSprungRight : kSprungLeft);
}

bool SpringSucker::tapirKeepsStill() const {
    const TimelineMovie& tapir = mTapir.clip();
    return tapir.currentFrame() == Tapir::kIdle ||
           (tapir.currentFrame() == Tapir::kSucking && innerClip(tapir).currentFrame() > kRearTurned);
}

void SpringSucker::springBack(double damping, double seconds) {
    mSpring.pull(Spring::kHanging, damping, kKick);
    mBack.replace(after(seconds, [this] { handBack(); }));
}

void SpringSucker::step() {
    const double frame = mSwing.currentFrame();
    if (mPulling) {
        if (mStretched && frame > kSlackFrom) {
            mStretched = false;
        } else if (!mStretched && frame < kStretchedFrom) {
            sounds().playSound(kStretch);
            mStretched = true;
        }
    }
    mSwing.setCurrentFrame(mSpring.step(frame));
}

void SpringSucker::stick() {
    mHanging->setVisible(true);
    mHanging->jumpToFrame(kFlies);
    mSwing.setVisible(false);
    states().Jungle.tapirPrisaty = true;
    sensors().disableSensor("PrisavkaTapir");
}

void SpringSucker::landed() {
    mHanging->removeChildren();
    mHanging->setVisible(false);
    mTapir.struck();
}

void SpringSucker::handBack() {
    mHanging->setVisible(true);
    mHanging->jumpToFrame(kHangs);
    mSwing.setVisible(false);
}

} // namespace q3::jungle
