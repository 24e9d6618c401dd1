#pragma once

#include "engine/display/Container.h"

namespace q3 {

class Touch;

/// What the inventory bar lets a finger drag: an item or the flute button. Its name is its item id, and its
/// position is in the bar's coordinates.
class IItem : public Container {
public:
    /// Glides there, in place of any glide under way.
    void moveTo(Point goal, double duration = 0.5);
    /// Stops the glide where it is.
    void stopTween() { mTweenMove.cancel(); }
    /// Sets the scale, and makes it the one to come back to.
    void setDefaultScale(double scale);

    /// No longer held, without having been dropped.
    virtual void release() = 0;
    virtual void onStartDrag(const Touch& touch);
    virtual void onStopDrag() = 0;
    /// Follows a point of the bar.
    virtual void onDrag(Point pos) = 0;

    /// Held by a finger, or dropped and taken over by the scene.
    [[nodiscard]] bool isTouched() const { return mIsTouched; }
    void setTouched(bool touched) { mIsTouched = touched; }
    /// Held, and last taken by that very finger.
    [[nodiscard]] bool isHeldBy(const Touch& touch) const;
    /// The width at scale 1, and at the default scale.
    [[nodiscard]] double baseWidth() const { return mInitWidth; }
    [[nodiscard]] double initWidth() const { return mDefaultScale * mInitWidth; }

protected:
    explicit IItem(std::string_view id) { setName(id); }

    /// Puts the only touchable part below the pictures, centred on the origin, and measures the whole.
    void addSensor(std::string_view name, Point size);
    [[nodiscard]] double defaultScale() const { return mDefaultScale; }
    /// Where the finger took it, in its own coordinates.
    [[nodiscard]] Point dragOffset() const { return mDragOffset; }

private:
    double mInitWidth = 0;
    double mDefaultScale = 1;
    Point mDragOffset;
    std::optional<int> mFinger;
    bool mIsTouched = false;
    TaskHandle mTweenMove;
};

} // namespace q3
