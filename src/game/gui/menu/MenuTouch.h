#pragma once

#include "engine/core/Ref.h"

#include <optional>

namespace q3 {

class DisplayObject;
class Touch;
class TouchEvent;
struct MenuParts;

/// Follows one finger on the menu: it drags the curtain, or taps what it came down on.
class MenuTouch {
public:
    explicit MenuTouch(MenuParts& parts) : mParts(parts) {}

    void onTouch(const TouchEvent& event);
    [[nodiscard]] bool following() const { return mGrip.has_value(); }
    void releaseTouch() { mGrip.reset(); }

private:
    struct Grip {
        int touchId;
        /// The menu's y when the finger came down.
        double yBeforeMove;
        /// The finger's y at which the menu is there.
        double anchor;
        /// The finger has left its dead zone.
        bool wasMoved = false;
        /// Its last vertical step.
        double yDiff = 0;
    };

    void onPress(const Touch& touch);
    void onMove(const Touch& touch);
    void onRelease(const Touch& touch);
    /// Whether the object was a button of a bubble.
    bool answerBubble(const DisplayObject& object);
    void onTap(const DisplayObject& object, const Grip& grip);
    void settle(bool open);

    MenuParts& mParts;
    std::optional<Grip> mGrip;
};

} // namespace q3
