/*
 * Takes the stork through a repeating cycle: endsAt notices the end of a branch, leave stops and
 * hides it and starts a countdown, and comeBack shows it, turns it and lets it walk on. The sensor
 * is a child of the movie, so it comes off before a pose jump and goes back on after it. A new
 * pose brings its own inner clip, which must be given the facing and the frame rate again.
 */
#include "scenes/monks/zahrady/MarabuPath.h"

#include "assets/Assets.h"
#include "assets/timeline/TimelineMovie.h"
#include "engine/Engine.h"
#include "scenes/kit/ClipSlot.h"

namespace q3::zahrady {

namespace {

constexpr double kAwayAtLeast = 2;
constexpr double kAwaySpread = 4;
constexpr double kSameWayBack = 0.5;
constexpr int kBelowUpperEnd = MarabuPath::kUpperEnd - 1;

Ref<TimelineMovie> storkMovie() {
    Ref<TimelineMovie> movie = assets().getMovie("Marabu", Touchable::Yes);
    movie->gotoAndStop(MarabuPath::kStanding);
    return movie;
}

} // namespace

MarabuPath::MarabuPath()
    : PathPlayer(RecordedPath::load("Zahrady/MarabuPath", PathLayout::Plain), storkMovie(), kFps,
                 PathWalker::kBackward) {
    setTouchable(true);
}

void MarabuPath::setSensor(ISensor& sensor) {
    mSensor = Ref(&sensor);
}

TimelineMovie& MarabuPath::instance() const {
    return static_cast<TimelineMovie&>(walker());
}

int MarabuPath::pose() const {
    return instance().currentFrame();
}

void MarabuPath::changePose(int pose) {
    if (instance().currentFrame() == pose)
        return;
    if (mSensor)
        mSensor->removeFromParent();
    instance().gotoAndStop(pose);
    if (mSensor)
        instance().addChild(mSensor);
    facePath();
    innerClip(instance()).setFps(fps());
}

void MarabuPath::turn() {
    PathPlayer::turn();
    facePath();
}

void MarabuPath::setFps(int fps) {
    if (fps == this->fps())
        return;
    PathPlayer::setFps(fps);
    innerClip(instance()).setFps(fps);
}

void MarabuPath::dispose() {
    stop();
    // The countdown calls comeBack on this object, so it must not outlive the disposal.
    mReturn.cancel();
    mSensor = nullptr;
    instance().dispose();
    PathPlayer::dispose();
}

/// Forward it leaves at the end of either branch; back at the start it turns forward.
bool MarabuPath::endsAt(int frame) {
    if (direction() == PathWalker::kForward) {
        // At 194 leave gets false, at the last frame true. Backward, 194 is no end, so a stork
        // coming from the lower branch isn't stopped there.
        if (frame != kUpperEnd && frame != pathClock().last())
            return false;
        leave(frame != kUpperEnd);
        return true;
    }
    if (frame > 0)
        return false;
    changePose(kTurningForward);
    pathClock().setDirection(PathWalker::kForward);
    return true;
}

void MarabuPath::leave(bool atBottom) {
    stop();
    if (mSensor)
        mSensor->removeFromParent();
    instance().gotoAndStop(kAway);
    setVisible(false);
    mLeftAtBottom = atBottom;
    // A wait of 2 to 6 seconds.
    mReturn.start(scope(), kAwayAtLeast + kAwaySpread * rng().next());
}

void MarabuPath::comeBack(bool leftAtBottom) {
    mReturn.cancel();
    setVisible(true);
    instance().gotoAndStop(kComingBack);
    if (mSensor)
        instance().addChild(mSensor);
    // It left walking forward, so it must turn to walk back in from the end.
    turn();
    play();
    // A draw above 0.5 keeps the end where it left; otherwise it moves to the other one.
    if (rng().next() > kSameWayBack)
        return;
    if (leftAtBottom) {
        // Frame 193, one short of the upper end.
        setFrame(kBelowUpperEnd);
        if (mTell)
            mTell("MTop");
        return;
    }
    // Frame and clock are set together so that both stand at the path's end before the picture is
    // updated.
    pathClock().setFrame(pathClock().last());
    pathClock().setClock(pathClock().totalTime());
    if (mTell)
        mTell("MBottom");
    updateFrame();
}

void MarabuPath::facePath() const {
    innerClip(instance()).setScaleX(-direction());
}

} // namespace q3::zahrady
