/*
 * Holds what draggable things in the bar share: the glide, the scale to return to, and which
 * finger took them where.
 */
#include "game/gui/IItem.h"

#include "engine/input/Touch.h"
#include "engine/time/Tween.h"
#include "game/core/SensorQuad.h"

namespace q3 {

void IItem::moveTo(Point goal, double duration) {
    mTweenMove.replace(tween(scope(), *this, duration).position(goal).ease(Ease::Out));
}

void IItem::setDefaultScale(double scale) {
    mDefaultScale = scale;
    setScale(scale);
}

void IItem::onStartDrag(const Touch& touch) {
    const double turned = rotation();
    // Measured unrotated, so that the offset runs along the bar's axes when a drag subtracts it.
    setRotation(0);
    mDragOffset = touch.locationIn(*this);
    setRotation(turned);
    mFinger = touch.id;
    mIsTouched = true;
    stopTween();
}

bool IItem::isHeldBy(const Touch& touch) const {
    return mIsTouched && mFinger == touch.id;
}

void IItem::addSensor(std::string_view name, Point size) {
    addChildAt(make<SensorQuad>(name, Rect{-size.x / 2, -size.y / 2, size.x, size.y}), 0);
    // Read just once, so the pictures must be in and the scale still 1.
    mInitWidth = width();
}

} // namespace q3
