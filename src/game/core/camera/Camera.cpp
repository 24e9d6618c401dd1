/*
 * Moves the camera by a spring that chases a focus of pan and zoom. Walks, edges and gestures set
 * that focus directly, while a scripted shot has its own target, which pulls the focus with a
 * weight that is blended from 0 to 1. When the blend is over, the script's weight fades out again
 * and, if zooming is enabled, the player's weight rises to 1. Shots are given as shares of the
 * bounds, so they fit every stage size.
 */
#include "game/core/camera/Camera.h"

#include "engine/time/Tween.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr double kBlendInSeconds = 1;
constexpr double kReleaseSeconds = 0.5;
constexpr double kScriptedPanSlowness = 8;
constexpr double kScriptedZoomSlowness = 10;
constexpr double kEdgePanSlowness = 0.97;
constexpr double kEdgeZoomSlowness = 0.99;
constexpr double kCenterX = 25;
// In stage units; dividing it by the smallest scale turns it into the units of the focus.
constexpr double kDragMargin = 50;

/// One hold of the camera, counted while it is active.
class Holding final : public Task {
public:
    Holding(Scope& owner, int& holds) : mHolds(holds) {
        activate(owner);
        // Counted only if the owner's scope accepted it, to match the one decrement on cancelling.
        if (active())
            ++mHolds;
    }

private:
    void onCancelled() override { --mHolds; }

    int& mHolds;
};

} // namespace

Camera::Camera(Scope& owner, Point stageSize) : fit(stageSize), mScope(owner) {}

// A handle kept elsewhere must not reach the count once the camera is gone.
Camera::~Camera() {
    for (const Ref<Task>& holding : mHoldings)
        holding->cancel();
}

void Camera::updateFocus() {
    if (mFocusCam > 0) {
        // Closes a share of the gap at each step: with a weight of 0.5 a focus at 0 and a target
        // at 100 gives 50, then 75. At weight 1 the focus sits on the target.
        spring.focusX += (mScripted.x - spring.focusX) * mFocusCam;
        spring.focusY += (mScripted.y - spring.focusY) * mFocusCam;
        spring.focusZoom += (mScripted.zoom - spring.focusZoom) * mFocusCam;
        clampFocus();
    }
    spring.step(fit.stageAspectRatio);
}

CameraView Camera::view() const {
    return {.u = 0.5 * spring.positionX / fit.stageCenterX,
            .v = 0.5 * spring.positionY / fit.stageCenterY,
            .ex = fit.minScale * kGameWidth - fit.stageWidth,
            .ey = fit.minScale * kGameHeight - fit.stageHeight,
            .scalePercent = spring.scalePercent};
}

void Camera::updateBounds() {
    if (!fit.dependsOnZoom())
        return;
    // The stored limits follow the present zoom, but the focus below is held within the limits of
    // the zoom it is heading for.
    const Point bounds = boundsAt(spring.scalePercent / zoomFactor, spring.scalePercent);
    fit.focusXMax = bounds.x;
    fit.focusYMax = bounds.y;
    fit.focusXMaxOver = bounds.x + kDragMargin / fit.minScale;
    const Point aimed = aimedBounds();
    spring.focusY = withinHeight(spring.focusY, aimed.y);
    // During a drag the horizontal focus is left alone, so that it may pass the normal limit.
    if (!dragging())
        spring.focusX = within(spring.focusX, aimed.x);
}

// Clamped at the present zoom, a shot that zooms in slowly would be cut short for good once its blend is
// over.
Point Camera::aimedBounds() const {
    if (!fit.dependsOnZoom())
        return {fit.focusXMax, fit.focusYMax};
    const double zoom = std::max(spring.scalePercent, spring.focusZoom);
    return boundsAt(zoom / zoomFactor, zoom);
}

void Camera::resize(Point stageSize) {
    // The position is saved as a share before the new fit replaces the old limits. A limit of 0
    // leaves no room to pan and would divide by zero.
    const double x = fit.focusXMax != 0 ? spring.focusX / fit.focusXMax : 0;
    const Shot stored{x, spring.focusY / fit.stageCenterY, spring.focusZoom};
    fit = CameraFit(stageSize);
    // A shot still blending in is completed at once. This has to precede the end of the script,
    // which clears the request.
    jumpTo(mBlendingIn ? *mRequest : stored);
    endScript();
    forgetGestures();
    // The hand-over that was cut off would have given the player full weight again.
    if (mZoomEnabled)
        mFocusUser = 1;
}

// An immediate shot always wins. A drag drops the shot if the call would newly enable zooming, and
// only hands the zoom over. Otherwise the shot blends in, unless the same one is already doing so.
void Camera::focusTo(const Shot& shot, Motion motion, Zoom zoom) {
    if (motion == Motion::AtOnce)
        jumpTo(shot);
    else if (dragging() && zoom == Zoom::Enable && !mZoomEnabled)
        setZoomEnabled(true);
    else if (!mBlendingIn || mRequest != shot)
        blendInto(shot);
    // Set after the choice above, which depends on the old value.
    if (zoom == Zoom::Enable)
        mZoomEnabled = true;
}

void Camera::weekFocusTo(const Shot& shot, double slowness) {
    if (dragging())
        return;
    focusTo(shot, Motion::Animated, Zoom::Enable);
    // After the shot, because starting a new one sets its own slowness.
    setFocusAC(slowness);
}

// Moves only the focus and leaves the spring to catch up; a share of 1 aims at the wider drag
// limit, not the normal one.
void Camera::changeFocusTo(const Shot& shot) {
    spring.focusX = fit.focusXMaxOver * shot.x;
    spring.focusY = fit.stageCenterY * shot.y;
    spring.focusZoom = shot.zoom;
}

void Camera::focusCenter(Motion motion) {
    focusOnEdge(kCenterX, spring.focusY, motion);
}

void Camera::stopCamera(double seconds) {
    // Leaves a fifth of the remaining pan and a tenth of the zoom, so the camera runs out instead
    // of stopping dead: at 100 on the way to 200 it now aims at 120.
    mScripted = {spring.positionX + (mScripted.x - spring.positionX) * 0.2,
                 spring.positionY + (mScripted.y - spring.positionY) * 0.2,
                 spring.scalePercent + (mScripted.zoom - spring.scalePercent) * 0.1};
    mBlendingIn = false;
    if (seconds > 0)
        return handOver(seconds);
    mBlend.cancel();
    mFocusUser = 1;
    mFocusCam = 0;
}

void Camera::setFocusAC2(double panSlowness, double zoomSlowness) {
    spring.focusAC = panSlowness;
    spring.focusACScale = zoomSlowness;
}

void Camera::follow(Point offset) {
    spring.focusX = within(focusOnPointStrange * offset.x, fit.focusXMax);
    if (enabledVFocus)
        spring.focusY = within(offset.y, fit.focusYMax);
}

void Camera::slowToWalk() {
    // From 2 at no zoom to 0.5 at the largest, with 1.25 halfway; the minimum keeps a zoom beyond
    // the largest from going below 0.5.
    setFocusAC(2 - 1.5 * (std::min(spring.focusZoom, zoomFactor) / zoomFactor));
    spring.focusACStart = CameraSpring::kRampStart;
}

void Camera::centerOn(Point offset) {
    spring.focusX = offset.x;
    spring.focusY = offset.y;
    clampFocus();
}

void Camera::jumpToFocus() {
    spring.positionX = spring.focusX;
    spring.positionY = spring.focusY;
}

void Camera::setZoomEnabled(bool enabled) {
    if (enabled == mZoomEnabled)
        return;
    mZoomEnabled = enabled;
    mFocusUser = enabled ? 1 : 0;
    if (!enabled)
        return;
    // A shot that is still blending in keeps its weight; its release hands over to the player
    // later.
    if (!mBlendingIn)
        mFocusCam = 0;
    if (dragging())
        setFocusAC(CameraSpring::kNormalSlowness);
    // Movement recorded before the player got the zoom must not take effect now.
    forgetGestures();
}

void Camera::disableZoomImmediate() {
    endScript();
    mZoomEnabled = false;
    mScripted = {spring.focusX, spring.focusY, spring.focusZoom};
    mFocusUser = 0;
}

TaskHandle Camera::hold(Scope& owner) {
    // Ended holds are swept out here, so the list does not grow with each call. The camera keeps
    // references to the rest to cancel them in its destructor.
    std::erase_if(mHoldings, [](const Ref<Task>& holding) { return !holding->active(); });
    return *mHoldings.emplace_back(make<Holding>(owner, mHolds));
}

void Camera::updateFocusZoom(double change) {
    spring.focusZoom = std::clamp(spring.focusZoom + change, 0.0, zoomFactor);
}

Point Camera::boundsAt(double zoomShare, double zoom) const {
    if (!fit.dependsOnZoom())
        return {fit.focusXMax, fit.focusYMax};
    const Point bounds = fit.boundsAt(zoomShare);
    const Point covered = fit.coveredAt(zoom);
    // The stricter limit wins on each axis: the one for framing or the one up to which the picture
    // covers the stage.
    return {std::min(bounds.x, covered.x), std::min(bounds.y, covered.y)};
}

void Camera::focusOnEdge(double x, double y, Motion motion) {
    spring.focusX = x;
    spring.focusY = y;
    if (motion == Motion::AtOnce)
        return jumpToFocus();
    spring.halt();
    spring.focusACStart = CameraSpring::kRampStart;
    setFocusAC2(kEdgePanSlowness, kEdgeZoomSlowness);
}

// Position and focus get the same values, which leaves the spring no distance to travel.
void Camera::jumpTo(const Shot& shot) {
    const Point bounds = boundsAt(shot.zoom / zoomFactor, shot.zoom);
    spring.positionX = spring.focusX = shot.x * bounds.x;
    spring.positionY = spring.focusY = shot.y * bounds.y;
    spring.scalePercent = spring.focusZoom = shot.zoom;
}

void Camera::blendInto(const Shot& shot) {
    // Asking again for the same shot must not brake a movement under way.
    if (mRequest != shot) {
        spring.halt();
        setFocusAC2(kScriptedPanSlowness, kScriptedZoomSlowness * fit.stageAspectRatio);
    }
    // Not divided by the largest zoom as in `jumpTo`: the scenes' shots were framed with it so.
    const Point bounds = boundsAt(shot.zoom, shot.zoom);
    mScripted = {shot.x * bounds.x, shot.y * bounds.y, shot.zoom};
    mRequest = shot;
    mBlendingIn = true;
    if (mFocusCam >= 1)
        release();
    else
        mBlend.replace(tween(mScope, kBlendInSeconds).to(mFocusCam, 1).then([this] { release(); }));
}

void Camera::release() {
    mRequest.reset();
    mBlendingIn = false;
    // Without zooming the script's weight fades but the player's is not raised.
    if (!mZoomEnabled)
        return mBlend.replace(tween(mScope, kReleaseSeconds).to(mFocusCam, 0).ease(Ease::InOut));
    if (dragging())
        setFocusAC(CameraSpring::kNormalSlowness);
    // With fingers down the target moves to where the camera is, so the fading script does not
    // pull against them.
    if (mHands.touches > 0)
        mScripted = {spring.positionX, spring.positionY, spring.scalePercent};
    handOver(kReleaseSeconds);
}

void Camera::handOver(double seconds) {
    // Both weights change in one tween, and replacing the handle ends any blend still running.
    mBlend.replace(tween(mScope, seconds).to(mFocusCam, 0).to(mFocusUser, 1));
}

// Leaves the player's weight as it is; callers set it where needed.
void Camera::endScript() {
    mBlend.cancel();
    mRequest.reset();
    mBlendingIn = false;
    mFocusCam = 0;
}

void Camera::forgetGestures() {
    // The count of touches survives, since those fingers are still down.
    mHands = {.touches = mHands.touches};
}

/// Unlike `std::clamp` this is defined for a bound that a zoom extension has made negative.
double Camera::within(double value, double bound) {
    // A bound of -10 gives 10 for every value.
    return std::max(-bound, std::min(value, bound));
}

void Camera::clampFocus() {
    const Point aimed = aimedBounds();
    spring.focusX = within(spring.focusX, aimed.x);
    spring.focusY = withinHeight(spring.focusY, aimed.y);
}

} // namespace q3
