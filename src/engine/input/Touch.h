#pragma once

#include "engine/display/DisplayObject.h"

#include <vector>

namespace q3 {

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

/// One finger, or the mouse.
class Touch {
public:
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    Point position; ///< on the stage
    Point previousPosition;
    /// Ended by a loss of focus rather than by the player: not a tap.
    bool cancelled = false;

    [[nodiscard]] Point locationIn(const DisplayObject& space) const { return space.globalToLocal(position); }
    [[nodiscard]] Point movementIn(const DisplayObject& space) const {
        return locationIn(space) - space.globalToLocal(previousPosition);
    }

    /// What the touch began on, whatever has become of that since.
    [[nodiscard]] Ref<DisplayObject> target() const { return mChain.empty() ? nullptr : mChain.front(); }
    /// Whether the touch began on `object` or on something then inside it.
    [[nodiscard]] bool isTouching(const DisplayObject& object) const;

private:
    friend class TouchRouter;

    void setTarget(DisplayObject* target);

    std::vector<Ref<DisplayObject>> mChain; ///< the target and its ancestors
};

} // namespace q3
