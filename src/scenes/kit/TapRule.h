#pragma once

#include "engine/core/Geometry.h"

namespace q3 {

class Touch;
class TouchEvent;

/// Tells a tap from the end of a drag or a pinch, by how far the touch has moved since it was pressed.
class TapRule {
public:
    /// A touch that ends less than this far from its press, in x and in y, sends the gnome to a walk hotspot.
    static constexpr double kWalkTapPixels = 10;
    /// One that ends less than this far from it is a tap for `onTap`.
    static constexpr double kTapPixels = 20;

    void press(const TouchEvent& event, const Touch& touch);

    /// False once a second finger has come down: that touch never walks.
    [[nodiscard]] bool canDetectWalkChange() const { return mSingle; }
    [[nodiscard]] bool isWalkTap(const Touch& ended) const { return isWithin(ended, kWalkTapPixels); }
    [[nodiscard]] bool isTap(const Touch& ended) const { return isWithin(ended, kTapPixels); }
    /// Less than that many stage pixels from the press, in x and in y.
    [[nodiscard]] bool isWithin(const Touch& touch, double pixels) const;

private:
    Point mPressedAt;
    bool mSingle = true;
};

} // namespace q3
