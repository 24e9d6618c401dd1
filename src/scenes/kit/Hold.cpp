/*
 * Follows one finger from its start on a hotspot to its end and passes its touches to the
 * handlers. An early release stops the moves but keeps finger, hotspot and camera hold until the
 * finger lifts, so no second finger can take over meanwhile.
 */
#include "scenes/kit/Hold.h"

#include "engine/input/TouchEvent.h"
#include "game/core/camera/Camera.h"

namespace q3 {

Hold::Hold(ScriptedScene& scene, const Names& hotspots, HoldHandlers handlers)
    : Feature(scene), mHandlers(std::move(handlers)) {
    onTouch(hotspots, [this](TouchEvent& event) { onTouched(event); });
}

std::string_view Hold::hotspot() const {
    return mHotspot ? std::string_view(mHotspot->name()) : std::string_view();
}

void Hold::release() {
    // The flag is cleared before letGo runs, so lifting after an early release does not call it
    // twice.
    if (std::exchange(mFollowing, false))
        mHandlers.letGo();
}

void Hold::onTouched(const TouchEvent& event) {
    DisplayObject& hotspot = event.currentTarget();
    if (!mFinger) {
        if (const Touch* began = event.find(hotspot, TouchPhase::Began);
            began && (!mHandlers.allowed || mHandlers.allowed()))
            take(*began, hotspot);
        return;
    }
    // Other fingers, and this one as another hotspot sees it, are not this hold's.
    const Touch* finger = event.findById(*mFinger);
    if (&hotspot != mHotspot.get() || !finger)
        return;
    if (finger->phase == TouchPhase::Moved && mFollowing)
        mHandlers.move.call(*finger);
    else if (finger->phase == TouchPhase::Ended)
        lift();
}

void Hold::take(const Touch& touch, DisplayObject& hotspot) {
    mFinger = touch.id;
    mHotspot = hotspot;
    mFollowing = true;
    mCameraHold = camera().hold(scope());
    mHandlers.grab.call(touch);
}

void Hold::lift() {
    // Comes first, so that letGo can still ask which hotspot was held.
    release();
    mFinger.reset();
    mHotspot = nullptr;
    mCameraHold.cancel();
}

} // namespace q3
