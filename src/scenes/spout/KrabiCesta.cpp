/*
 * Moves a crab along a recorded path and keeps its clip's frame in line with the direction it
 * faces. Pose changes go through changeKrabFrame(), which also starts and stops the walk, so the
 * picture and the movement cannot be set apart by a caller that uses it alone.
 */
#include "scenes/spout/KrabiCesta.h"

#include "assets/Assets.h"
#include "engine/Engine.h"

namespace q3::spout {
namespace {

Ref<TimelineMovie> crabClip(std::string_view name) {
    Ref<TimelineMovie> clip = assets().getMovie(name, Touchable::Yes);
    clip->gotoAndStop(KrabiCesta::kWalking);
    return clip;
}

// Backward within the first frames of the path a crab has no room to stop: it stands instead.
constexpr int kStopBackward = 2 + KrabiCesta::kBackwardPoses;
constexpr int kRoomToStop = 10;

} // namespace

KrabiCesta::KrabiCesta(std::string_view rawName, std::string_view animName, int id, double pivotX,
                       double pivotY, double scale)
    : PathPlayer(RecordedPath::load(rawName, PathLayout::Offset), crabClip(animName), kFps,
                 PathWalker::kForward, rng().below(kStartFrames)) {
    setTouchable(true);
    krab().setPivot(pivotX, pivotY);
    setNumId(id);
    krab().setNumId(id);
    if (scale != 1)
        krab().setScale(scale);
    play();
}

void KrabiCesta::setSensor(ISensor& sensor) {
    mSensor = Ref(&sensor);
    krab().addChild(mSensor);
}

TimelineMovie& KrabiCesta::krab() const {
    return static_cast<TimelineMovie&>(walker());
}

void KrabiCesta::changeKrabFrame(int pose) {
    // Pose 5 of a crab going back becomes frame 14, which still counts as walking below.
    int frame = direction() < 0 ? pose + kBackwardPoses : pose;
    if (frame == kStopBackward && currentFrame() < kRoomToStop)
        frame = kStanding + kBackwardPoses;
    // Walking is settled before the early return, so asking again for the pose already shown still
    // starts or stops the path.
    if (frame == kWalking || frame == kWalking + kBackwardPoses)
        play();
    else
        stop();
    if (krab().currentFrame() == frame)
        return;
    // The hotspot is taken out for the jump and added last, which puts it above whatever the new
    // frame shows; mSensor keeps it alive meanwhile.
    if (mSensor)
        mSensor->removeFromParent();
    krab().gotoAndStop(frame);
    if (mSensor)
        krab().addChild(mSensor);
}

bool KrabiCesta::endsAt(int frame) {
    const bool forward = direction() == PathWalker::kForward;
    // Forward the end is the path's last frame, backward it is frame 0.
    if (forward ? frame < pathClock().last() : frame > 0)
        return false;
    changeKrabFrame(kStanding);
    turn();
    return true;
}

void KrabiCesta::dispose() {
    stop();
    mSensor = nullptr;
    krab().dispose();
    PathPlayer::dispose();
}

} // namespace q3::spout
