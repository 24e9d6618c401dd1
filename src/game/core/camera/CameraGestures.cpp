/*
 * Turns touches and wheel steps into new targets for the camera's spring, which does the moving
 * later, frame by frame. A touch event first renews the finger count, then may start a drag, pan
 * and pinch, in that order; when no finger is left, the targets are eased back and the shared
 * Hands state is cleared. The wheel changes the zoom target and, at the start of a turn inward,
 * also picks a new place to look at.
 */
#include "game/core/camera/CameraGestures.h"

#include "engine/Engine.h"
#include "engine/input/TouchEvent.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace q3 {

namespace {

constexpr double kDragThreshold = 15;
constexpr double kDragGain = 1.5;
constexpr double kZoomPerPinchUnit = 0.008;
constexpr double kLinesPerZoomIn = 30;
constexpr double kLinesPerZoomOut = 15;
constexpr double kWheelPauseMs = 500;
constexpr double kWheelPanSlowness = 0.1;
constexpr double kWheelZoomSlowness = 0.2;
constexpr double kWheelRampSpeed = 0.01;
constexpr double kNoZoom = 0.001;

} // namespace

void CameraGestures::onTouch(const TouchEvent& event, const DisplayObject& scene) {
    using enum TouchPhase;
    // Counted afresh from each event, so that no lost touch can leave the count raised.
    mHands.touches = event.count(scene, Began) + event.count(scene, Moved) + event.count(scene, Stationary);
    if (mHands.touches == 0) {
        if (mHands.dragging && mCamera.mFocusUser != 0)
            letGo();
        mHands = {};
    }
    // The count and the reset above come before this test, so the hands stay up to date even while
    // a hold or a zero weight makes the camera ignore them.
    const Touch* first = event.find(scene, Moved);
    if (!first || mCamera.mFocusUser == 0 || mCamera.held())
        return;

    if (!mHands.dragging && mCamera.zoomEnabled())
        watchForDrag(first->position);
    // Both fingers must move in the same event. If one rests, the pinch ends, and the next one
    // measures from a new distance, so the zoom does not jump.
    const Touch* second = event.find(scene, Moved, 1);
    if (!second)
        mHands.pinching = false;
    if (mHands.dragging && !mHands.pinching)
        pan(first->position - first->previousPosition);
    if (second)
        pinch((first->position - second->position).length());
}

/// Each target comes halfway back, so that the view glides to rest soon after the finger has left.
void CameraGestures::letGo() {
    mSpring.focusX = std::midpoint(mSpring.positionX, mSpring.focusX);
    mSpring.focusY = std::midpoint(mSpring.positionY, mSpring.focusY);
    mSpring.focusZoom = std::midpoint(mSpring.scalePercent, mSpring.focusZoom);
    mCamera.clampFocus();
}

void CameraGestures::watchForDrag(Point position) {
    if (!mHands.firstMove)
        mHands.firstMove = position;
    // The distance runs from the first move, not from the last event, so slow movement adds up: 15
    // units are still a tap, 16 a drag.
    if ((position - *mHands.firstMove).length() <= kDragThreshold)
        return;
    mHands.dragging = true;
    if (mCamera.mFocusCam > 0)
        mCamera.stopCamera(0);
    if (!mCamera.mBlendingIn)
        mCamera.setFocusAC(CameraSpring::kNormalSlowness);
}

void CameraGestures::pan(Point movement) {
    const CameraFit& fit = mCamera.fit;
    const Point change = movement * (mCamera.mFocusUser * kDragGain);
    mSpring.focusX = Camera::within(mSpring.focusX + change.x, fit.focusXMaxOver);
    mSpring.focusY = Camera::within(mSpring.focusY + change.y, fit.focusYMax);
    mSpring.positionX = Camera::within(mSpring.positionX, fit.focusXMaxOver);
}

void CameraGestures::pinch(double distance) {
    if (std::exchange(mHands.pinching, true)) {
        const double wanted =
            mPinchStartZoom + mCamera.mFocusUser * kZoomPerPinchUnit * (distance - mPinchStartLength);
        // From zoom 0, spreading by 100 asks for 0.8 and gets 0.5 if that is the largest zoom.
        // Without the new start below, the fingers would have to close by 37.5 before the zoom
        // fell.
        mSpring.focusZoom = std::clamp(wanted, 0.0, mCamera.zoomFactor);
        if (mSpring.focusZoom == wanted)
            return;
    }
    // Starting over at a limit lets fingers that move back change the zoom at once.
    mPinchStartLength = distance;
    mPinchStartZoom = mSpring.focusZoom;
}

void CameraGestures::onMouseWheelEvent(double lines, const DisplayObject* gnomeLayer) {
    if (!mCamera.steerable())
        return;
    if (mCamera.mFocusCam > 0)
        mCamera.stopCamera(0);
    const double delta = std::trunc(mCamera.mFocusUser * lines);
    const double zoomBefore = mSpring.focusZoom;
    // Three lines inward add 0.1 at full weight, three lines outward take 0.2.
    mCamera.updateFocusZoom(delta / (delta > 0 ? kLinesPerZoomIn : kLinesPerZoomOut));

    // This must be worked out before the two fields are overwritten. The pause counts from the
    // latest wheel event, so steady turning stays one turn.
    const bool freshTurn = !mWheelZoomedIn || engine().now() - mWheelTime > kWheelPauseMs;
    mWheelZoomedIn = delta > 0;
    mWheelTime = engine().now();
    if (!mWheelZoomedIn)
        return mCamera.setFocusAC(CameraSpring::kNormalSlowness);
    if (freshTurn && mSpring.focusZoom != zoomBefore) {
        if (gnomeLayer)
            takeZoomAnchor();
        if (mCamera.fit.minScale == 1 && mSpring.scalePercent <= kNoZoom) {
            mSpring.positionX = mSpring.focusX;
            mSpring.focusVX = mSpring.focusVY = 0;
        }
        mSpring.focusACStart = CameraSpring::kRampStart;
    }
    mCamera.setFocusAC2(kWheelPanSlowness, kWheelZoomSlowness * mCamera.fit.stageAspectRatio);
}

void CameraGestures::takeZoomAnchor() {
    mCamera.centerOn({mSpring.focusX, mCamera.enabledVFocus ? mSpring.focusY : mZoomAnchorY});
    mZoomAnchorY = mSpring.focusY;
    mCamera.stopCamera(0);
    // From 0.1 the ramp now takes about 90 frames to reach 1.
    mSpring.focusACSpeed = kWheelRampSpeed;
}

} // namespace q3
