/*
 * Answers questions about one moment's touches by scanning them in order. The pointers returned
 * lead into the caller's span and last no longer than its touches.
 */
#include "engine/input/TouchEvent.h"

#include <algorithm>

namespace q3 {

// `nth` counts down on matching touches only, so 1 skips the first match and returns the second.
const Touch* TouchEvent::find(const DisplayObject& object, TouchPhase phase, int nth) const {
    for (const Touch& touch : mTouches)
        if (touch.phase == phase && touch.isTouching(object) && nth-- == 0)
            return &touch;
    return nullptr;
}

const Touch* TouchEvent::findById(int id) const {
    const auto found = std::ranges::find(mTouches, id, &Touch::id);
    return found == mTouches.end() ? nullptr : &*found;
}

int TouchEvent::count(const DisplayObject& object, TouchPhase phase) const {
    return static_cast<int>(std::ranges::count_if(
        mTouches, [&](const Touch& touch) { return touch.phase == phase && touch.isTouching(object); }));
}

// Ended touches count, as the router drops them only after the event.
int TouchEvent::pressedCount() const {
    return static_cast<int>(
        std::ranges::count_if(mTouches, [](const Touch& touch) { return touch.phase != TouchPhase::Hover; }));
}

} // namespace q3
