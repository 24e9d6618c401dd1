#pragma once

#include "engine/core/Geometry.h"

namespace q3 {

class Touch;
class TouchEvent;

/// Tells a tap from the end of a drag or a pinch.
class TapRule {
public:
    void press(const TouchEvent& event, const Touch& touch);

    /// False once a second finger has come down: that touch never walks.
    [[nodiscard]] bool canDetectWalkChange() const { return mSingle; }
    [[nodiscard]] bool isWalkTap(const Touch& ended) const { return isWithin(ended, 10); }
    [[nodiscard]] bool isTap(const Touch& ended) const { return isWithin(ended, 20); }
    /// Less than that many stage pixels from the press, in x and in y.
    [[nodiscard]] bool isWithin(const Touch& touch, double pixels) const;

private:
    Point mPressedAt;
    bool mSingle = true;
};

} // namespace q3
