/*
 * Remembers where a single-finger press landed and measures later touches against that point, one
 * axis at a time.
 */
#include "scenes/kit/TapRule.h"

#include "engine/input/TouchEvent.h"

#include <cmath>

namespace q3 {

void TapRule::press(const TouchEvent& event, const Touch& touch) {
    mSingle = event.pressedCount() == 1;
    if (mSingle)
        mPressedAt = touch.position;
}

bool TapRule::isWithin(const Touch& touch, double pixels) const {
    const Point offset = touch.position - mPressedAt;
    // With 10 pixels, an offset of (9, 9) passes and (10, 0) does not.
    return std::abs(offset.x) < pixels && std::abs(offset.y) < pixels;
}

} // namespace q3
