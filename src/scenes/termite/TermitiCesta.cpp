#include "scenes/termite/TermitiCesta.h"

#include "assets/Assets.h"
#include "assets/timeline/TimelineMovie.h"
#include "engine/Engine.h"
#include "engine/display/Discard.h"
#include "engine/input/TouchEvent.h"
#include "engine/time/Delay.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/core/SensorQuad.h"
#include "scenes/termite/SoundTermiti.h"
#include "scenes/termite/TermiteTypes.h"

#include <algorithm>

namespace q3::termite {

namespace {

constexpr int kFps = 25;
constexpr Rect kTapArea{-50, -75, 100, 90};
/// Between trips it waits this long, and up to this much more.
constexpr double kLeastWait = 1;
constexpr double kWaitSpread = 4;
/// A termite held on its route leans no more than this.
constexpr double kStandingLean = 0.1;

} // namespace

TermitiCesta::TermitiCesta(Scope& owner, int pathId, SoundTermiti& sound)
    : mScope(owner), mSound(&sound), mPathId(pathId), mRoute(routeRow(pathId)), mFrames(routeFrames(pathId)),
      mTermit(make<Container>()), mTapArea(make<SensorQuad>("termit", kTapArea)), mTypesPool(typePool()),
      mFrameDuration(1.0 / kFps) {
    setPosition(mRoute.origin.x, mRoute.origin.y);
    setTouchable(true);
    changeType();
    replaceAnimation(POSE_CHUZE);
    tapOff();
    mTapArea->touched.connect(mScope, [this](TouchEvent& event) { onTouch(event); });
    mTermit->addChild(mTapArea);
    addChild(mTermit);
    mTermit->setScaleX(mPoseDirection);
    play();
}

std::string_view TermitiCesta::animation() const {
    return mAnim ? std::string_view(mAnim->name()) : std::string_view();
}

void TermitiCesta::play() {
    mCurrentTime = mCurrentFrame * mFrameDuration;
    if (mPlaying)
        return;
    mPlaying = true;
    mTicker.start(mScope);
}

void TermitiCesta::stop() {
    mPlaying = false;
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
        while (mPlaying && mCurrentTime >= mCurrentFrame * mFrameDuration - kTimeTolerance) {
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
    mTermit->setPosition(frame.x, frame.y);
    if (mPlaying)
        mTermit->setRotation(frame.rotation);
    else
        mTermit->setRotation(std::clamp(mTermit->rotation(), -kStandingLean, kStandingLean));
}

// Only the first trigger that the frame matches acts.
void TermitiCesta::processFrameEvents() {
    const int frame = mCurrentFrame;
    const bool forward = mPathDirection > 0;
    if (frame == 1) {
        waitForTrip();
        if (!forward) {
            flipPose();
            mPathDirection = 1;
        }
    } else if (frame == mRoute.zirani) {
        if (!forward)
            tapOn();
        else if (!voiceOn()) {
            replaceAnimation(POSE_ZIRA);
            stop();
        }
    } else if (frame == mRoute.akce1) {
        if (forward)
            tapOn();
    } else if (frame == mRoute.akce2) {
        if (forward)
            tapOff();
    } else if (frame == mRoute.akce3) {
        if (!forward)
            tapOff();
    } else if (frame == mRoute.akce4 && finale()) {
        if (forward) {
            replaceAnimation(POSE_ZIRA);
            stop();
        } else {
            // It turns here, and walking forward meets this frame again and stares.
            --mCurrentFrame;
            replaceAnimation(POSE_OTOCKA);
        }
    }
}

void TermitiCesta::waitForTrip() {
    mResume.replace(delayCall(mScope, kLeastWait + kWaitSpread * rng().next(), [this] { startWalk(); }));
    stop();
    setVisible(false);
}

void TermitiCesta::startWalk() {
    changeType();
    tapOff();
    replaceAnimation(POSE_CHUZE);
    setVisible(true);
    play();
}

// The pool keeps its first weights: a walker that lives long does not drift towards the types it drew.
void TermitiCesta::changeType() {
    do
        mType = mTypesPool[static_cast<std::size_t>(rng().below(static_cast<int>(mTypesPool.size())))];
    while (std::ranges::find(mRoute.types, mType) == mRoute.types.end());
    mTricks = tricksOf(mType);
}

void TermitiCesta::replaceAnimation(std::string_view pose) {
    const std::string key = fmt::format("{}{}", mType, pose);
    if (mAnim && mAnim->name() == key)
        return;
    if (mAnim) {
        mAnim->stopAll();
        // Disposed, so that its next user gets neither its label callback nor a label still pending.
        discard(mAnim);
    }
    if (pose == POSE_OTOCKA) {
        stop();
        mPathDirection = -mPathDirection;
    } else if (pose == POSE_SALTO) {
        stop();
    }
    mAnim = assets().getTimelineObject(animationTimeline(mType, pose)).as<TimelineMovie>();
    if (!mAnim)
        fail("The termite's animation {} is not a movie", animationTimeline(mType, pose));
    mAnim->setName(key);
    mAnim->onFrameLabel.set(mScope,
                            [this](DisplayObject& /*anim*/, std::string_view label) { onAnimLabel(label); });
    mTermit->addChildAt(mAnim, 0);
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
        if (finale()) {
            mAnim->gotoAndPlay("ZiraniStart");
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
    if (event.count(*this, TouchPhase::Began) != 1 || !mSound)
        return;
    if (mZira) {
        replaceAnimation(POSE_TANEC);
        if (const Ref<Scene>& scene = global().currentScene())
            scene->onAnimLabel(this, "ZpevStart");
        mSound->enableSound(voiceOf(mType));
        mZira = false;
        bZpiva = true;
    } else if (bZpiva) {
        tapHide();
        bZpiva = false;
        replaceAnimation(POSE_DOLU);
        mSound->disableSound(voiceOf(mType));
    } else {
        replaceAnimation(mTricks[static_cast<std::size_t>(rng().below(static_cast<int>(mTricks.size())))]);
        tapHide();
    }
}

void TermitiCesta::flipPose() {
    mPoseDirection = -mPoseDirection;
    mTermit->setScaleX(mPoseDirection);
}

bool TermitiCesta::voiceOn() const {
    return mSound && mSound->enabled(voiceOf(mType));
}

bool TermitiCesta::finale() const {
    return mSound && mSound->finale();
}

void TermitiCesta::tapOn() {
    mTapArea->setEnabled(true);
}

void TermitiCesta::tapOff() {
    mTapArea->setEnabled(false);
}

void TermitiCesta::tapHide() {
    mTapArea->setVisible(false);
}

void TermitiCesta::tapRestore() {
    mTapArea->setVisible(mTapArea->enabled());
}

void TermitiCesta::dispose() {
    const Ref<TermitiCesta> keepAlive(this);
    mSound = nullptr;
    mScope.cancelAll();
    if (mAnim) {
        mAnim->stopAll();
        discard(mAnim);
    }
    if (mTermit)
        mTermit->removeAndDispose();
    mResume.cancel();
    stop();
    mTricks.clear();
    mFrames.clear();
    Container::dispose();
}

} // namespace q3::termite
