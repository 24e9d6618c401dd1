#pragma once

#include "engine/input/Touch.h"

#include <span>

namespace q3 {

/// Every touch of one moment, on its way from a touched object up to the stage. No object sees it twice.
class TouchEvent {
public:
    explicit TouchEvent(std::span<const Touch> touches) : mTouches(touches) {}

    [[nodiscard]] std::span<const Touch> touches() const { return mTouches; }
    /// The `nth` touch in that phase on `object` or inside it, or null.
    [[nodiscard]] const Touch* find(const DisplayObject& object, TouchPhase phase, int nth = 0) const;
    [[nodiscard]] const Touch* findById(int id) const;
    [[nodiscard]] int count(const DisplayObject& object, TouchPhase phase) const;
    /// How many fingers are down or have just been lifted; a hovering mouse is none.
    [[nodiscard]] int pressedCount() const;

    [[nodiscard]] DisplayObject& target() const { return *mTarget; }
    /// The object whose listeners are being called.
    [[nodiscard]] DisplayObject& currentTarget() const { return *mCurrentTarget; }
    /// The ancestors of the current target do not get the event.
    void stopPropagation() { mStopped = true; }

private:
    friend class TouchRouter;

    std::span<const Touch> mTouches;
    Ref<DisplayObject> mTarget;
    Ref<DisplayObject> mCurrentTarget;
    bool mStopped = false;
};

} // namespace q3
