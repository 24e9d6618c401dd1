/*
 * Walks one termite along its route by a clock of 25 frames a second, shows the movie of its pose
 * and answers taps. advanceTime counts the frames, updateFrame places the termite, and
 * processFrameEvents lets the route's special frames switch the tap area, stop the walk or turn
 * it. The movies drive the rest: their labels reach onAnimLabel, which restarts the walk after a
 * trick or ends a stare. Path direction and mirrored picture are separate states, and a turn
 * changes them at different moments.
 */
#include "scenes/termite/TermitiCesta.h"

#include "assets/Assets.h"
#include "assets/timeline/TimelineMovie.h"
#include "engine/Engine.h"
#include "engine/display/Discard.h"
#include "engine/input/TouchEvent.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/core/SensorQuad.h"
#include "scenes/termite/SoundTermiti.h"
#include "scenes/termite/TermiteTypes.h"

#include <algorithm>

namespace q3::termite {

namespace {

constexpr int kFps = 25;
// Reaches 50 to either side of the termite's origin, so mirroring the termite, whose child the
// area is, leaves it in place.
constexpr Rect kTapArea{-50, -75, 100, 90};
/// Between trips it waits this long, and up to this much more.
constexpr double kLeastWait = 1;
constexpr double kWaitSpread = 4;
/// A termite held on its route leans no more than this.
constexpr double kStandingLean = 0.1;

} // namespace

TermitiCesta::TermitiCesta(Scope& owner, int pathId, SoundTermiti& sound)
    : mScope(owner), sndTermiti(&sound), mPathId(pathId), mRoute(routeRow(pathId)),
      mFrames(routeFrames(pathId)), termit(make<Container>()),
      termitSensor(make<SensorQuad>("termit", kTapArea)), mTermitTypesPool(typePool()),
      mFrameDuration(1.0 / kFps) {
    setPosition(mRoute.origin.x, mRoute.origin.y);
    setTouchable(true);
    mAnimLabels.set(mScope, [this](DisplayObject& /*anim*/, std::string_view label) { onAnimLabel(label); });
    // The type comes first, since the animation's name is built from it. The frame is still 0, so
    // the first clock step reaches frame 1, where the termite hides and waits for its first trip.
    changeType();
    replaceAnimation(POSE_CHUZE);
    tapOff();
    termitSensor->touched.connect(mScope, [this](TouchEvent& event) { onTouch(event); });
    termit->addChild(termitSensor);
    addChild(termit);
    termit->setScaleX(mPoseDirection);
    play();
}

std::string_view TermitiCesta::animation() const {
    return termitAnim ? std::string_view(termitAnim->name()) : std::string_view();
}

void TermitiCesta::play() {
    // Drops any part of a frame left over, so the walk goes on from the exact time of the current
    // frame, whichever way it now heads.
    mCurrentTime = mCurrentFrame * mFrameDuration;
    if (mPlaying)
        return;
    mPlaying = true;
    mTicker.start(mScope);
}

void TermitiCesta::stop() {
    mPlaying = false;
    // Makes the next advanceTime call do nothing, even if play() has run in between.
    mNoAdvance = true;
    mTicker.stop();
}

void TermitiCesta::advanceTime(double passedTime) {
    if (std::exchange(mNoAdvance, false))
        return;
    if (!mPlaying || passedTime == 0)
        return;
    const auto frames = static_cast<int>(mFrames.size());
    if (mPathDirection > 0) {
        mCurrentTime += passedTime;
        // One step may cross several frames, and the events of each are run. From frame 10 at 0.40
        // s, a step of 0.05 s gives 0.45, which passes 0.40 and 0.44 but not 0.48, and ends on
        // frame 12.
        while (mPlaying && mCurrentTime >= mCurrentFrame * mFrameDuration - kTimeTolerance) {
            // The route's end wraps to frame 0, and the loop steps on at once to frame 1, where
            // the trip ends.
            if (mCurrentFrame == frames) {
                mCurrentTime = 0;
                mCurrentFrame = 0;
                continue;
            }
            ++mCurrentFrame;
            updateFrame();
            processFrameEvents();
            if (!mPlaying)
                return updateFrame();
        }
    } else {
        mCurrentTime -= passedTime;
        while (mPlaying && mCurrentTime <= mCurrentFrame * mFrameDuration + kTimeTolerance) {
            --mCurrentFrame;
            updateFrame();
            processFrameEvents();
            if (!mPlaying)
                return updateFrame();
        }
    }
    updateFrame();
}

void TermitiCesta::updateFrame() {
    if (mCurrentFrame == mPreviousFrame || mCurrentFrame < 1)
        return;
    mPreviousFrame = mCurrentFrame;
    const RouteFrame& frame = mFrames[static_cast<std::size_t>(mCurrentFrame - 1)];
    termit->setPosition(frame.x, frame.y);
    if (mPlaying)
        termit->setRotation(frame.rotation);
    else
        termit->setRotation(std::clamp(termit->rotation(), -kStandingLean, kStandingLean));
}

// Only the first trigger that the frame matches acts.
void TermitiCesta::processFrameEvents() {
    const int frame = mCurrentFrame;
    const bool forward = mPathDirection > 0;
    // Trips end here both ways: forward by wrapping round, backward by counting down. A termite
    // that came back is mirrored and set to walk forward again for its next trip.
    if (frame == 1) {
        waitForTrip();
        if (!forward) {
            flipPose();
            mPathDirection = 1;
        }
    } else if (frame == mRoute.mFrameZirani) {
        if (!forward)
            tapOn();
        else if (!voiceOn()) {
            replaceAnimation(POSE_ZIRA);
            stop();
        }
    } else if (frame == mRoute.mFrameAkce1) {
        if (forward)
            tapOn();
    } else if (frame == mRoute.mFrameAkce2) {
        if (forward)
            tapOff();
    } else if (frame == mRoute.mFrameAkce3) {
        if (!forward)
            tapOff();
    } else if (frame == mRoute.mFrameAkce4 && finale()) {
        if (forward) {
            replaceAnimation(POSE_ZIRA);
            stop();
        } else {
            // It turns here, and walking forward meets this frame again and stares.
            --mCurrentFrame;
            // With mFrameAkce4 at 50, the frame is left at 49, so the first step after the turn
            // lands on 50 again.
            replaceAnimation(POSE_OTOCKA);
        }
    }
}

void TermitiCesta::waitForTrip() {
    dcResume.start(mScope, kLeastWait + kWaitSpread * rng().next());
    stop();
    setVisible(false);
}

void TermitiCesta::onStartWalk() {
    changeType();
    tapOff();
    replaceAnimation(POSE_CHUZE);
    setVisible(true);
    play();
}

// The pool keeps its first weights: a walker that lives long does not drift towards the types it drew.
void TermitiCesta::changeType() {
    // Draws again until the route allows the type, which keeps the pool's weights among the
    // allowed ones: a route for 1 and 4 gets them 3 to 2. The route must allow at least one type
    // of the pool, or the loop never ends.
    do
        termitType = mTermitTypesPool[static_cast<std::size_t>(
            rng().below(static_cast<int>(mTermitTypesPool.size())))];
    while (std::ranges::find(mRoute.termitTypes, termitType) == mRoute.termitTypes.end());
    klikAkce = tricksOf(termitType);
}

void TermitiCesta::replaceAnimation(std::string_view pose) {
    const std::string key = fmt::format("{}{}", termitType, pose);
    // Returns before the turn below, so asking again for a turn already shown does not reverse the
    // walk twice.
    if (termitAnim && termitAnim->name() == key)
        return;
    if (termitAnim) {
        termitAnim->stopAll();
        // Disposed, so that its next user gets neither its label callback nor a label still pending.
        discard(termitAnim);
    }
    // A turn reverses the path now, but the picture is mirrored only at the movie's "Otoceny"
    // label. Poses other than these two leave the clock as it was.
    if (pose == POSE_OTOCKA) {
        stop();
        mPathDirection = -mPathDirection;
    } else if (pose == POSE_SALTO) {
        stop();
    }
    const AnimationTimeline timeline(termitType, pose);
    termitAnim = assets().getTimelineObject(timeline.name()).as<TimelineMovie>();
    if (!termitAnim)
        fail("The termite's animation {} is not a movie", timeline.name());
    termitAnim->setName(key);
    termitAnim->onFrameLabel.forwardTo(mAnimLabels);
    termit->addChildAt(termitAnim, 0);
}

void TermitiCesta::onAnimLabel(std::string_view label) {
    if (label == "Chuze") {
        replaceAnimation(POSE_CHUZE);
        tapRestore();
        play();
    } else if (label == "Stop") {
        stop();
    } else if (label == "Otoceny") {
        flipPose();
        replaceAnimation(POSE_CHUZE);
        tapRestore();
        play();
    } else if (label == "ZiraniStart") {
        if (!finale())
            tapOn();
        mZira = true;
    } else if (label == "ZiraniEnd") {
        // In the finale the stare starts over and cannot be tapped; otherwise a termite left
        // untapped to this point goes down.
        if (finale()) {
            termitAnim->gotoAndPlay("ZiraniStart");
            tapOff();
        } else {
            mZira = false;
            tapHide();
            replaceAnimation(POSE_DOLU);
        }
    } else if (label == "TanecEnd") {
        if (!bZpiva)
            replaceAnimation(POSE_DOLU);
    }
}

void TermitiCesta::onTouch(const TouchEvent& event) {
    if (event.count(*this, TouchPhase::Began) != 1 || !sndTermiti)
        return;
    if (mZira) {
        replaceAnimation(POSE_TANEC);
        if (const Ref<Scene>& scene = global().currentScene())
            scene->onAnimLabel(this, "ZpevStart");
        sndTermiti->enableSound(voiceOf(termitType));
        mZira = false;
        bZpiva = true;
    } else if (bZpiva) {
        tapHide();
        bZpiva = false;
        replaceAnimation(POSE_DOLU);
        sndTermiti->disableSound(voiceOf(termitType));
    } else {
        replaceAnimation(klikAkce[static_cast<std::size_t>(rng().below(static_cast<int>(klikAkce.size())))]);
        // Hidden until a label brings back the walk, so that a second tap does not cut the trick
        // short.
        tapHide();
    }
}

void TermitiCesta::flipPose() {
    mPoseDirection = -mPoseDirection;
    termit->setScaleX(mPoseDirection);
}

bool TermitiCesta::voiceOn() const {
    return sndTermiti && sndTermiti->enabled(voiceOf(termitType));
}

bool TermitiCesta::finale() const {
    return sndTermiti && sndTermiti->finale();
}

void TermitiCesta::tapOn() {
    termitSensor->setEnabled(true);
}

void TermitiCesta::tapOff() {
    termitSensor->setEnabled(false);
}

void TermitiCesta::tapHide() {
    termitSensor->setVisible(false);
}

void TermitiCesta::tapRestore() {
    // A jump does not itself stop the walk, so a route frame may have switched the area off
    // meanwhile; then it stays hidden.
    termitSensor->setVisible(termitSensor->enabled());
}

void TermitiCesta::dispose() {
    // Holds a reference to the end, in case a step below drops the last other one.
    const Ref<TermitiCesta> keepAlive(this);
    // From here voiceOn() and finale() answer false, and a late touch is ignored.
    sndTermiti = nullptr;
    mScope.cancelAll();
    if (termitAnim) {
        termitAnim->stopAll();
        discard(termitAnim);
    }
    if (termit)
        termit->removeAndDispose();
    dcResume.cancel();
    stop();
    klikAkce = {};
    mFrames.clear();
    Container::dispose();
}

} // namespace q3::termite
