#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "game/core/help/RingLock.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace q3 {

class Container;
class DisplayObject;
class TimelineMovie;
class Touch;
class TouchEvent;

/// The menu's help page (navod). It opens on the level's hints once its three rings of lamps have been
/// lined up twice.
class HelpPuzzle {
public:
    HelpPuzzle();
    ~HelpPuzzle();

    /// `page` is the movie "BookHelp". Every showing starts the puzzle afresh.
    void show(TimelineMovie& page);
    void hide(TimelineMovie& page);
    /// Puts the page that was shown last back on its first frame, as its hints go with the level.
    void rewind();

    /// The touch that is turning a ring, or -1. The menu leaves touches alone meanwhile.
    [[nodiscard]] int touchIdNavod() const { return mGrip ? mGrip->touchId : -1; }
    /// Set by the menu: true while it follows a touch of its own, which the rings then ignore.
    std::function<bool()> menuHasTouch;

    /// Both say whether the label or the object belongs to the page.
    bool onLabel(std::string_view label);
    bool onNamedObject(DisplayObject& object);

private:
    /// A finger on a ring. Angles are in radians and not wrapped.
    struct Grip {
        int ring;
        int touchId;
        double fingerAngle;
        double wanted;
        double shown;
    };

    /// The page's named children.
    struct Parts {
        Ref<DisplayObject> plate;
        std::array<Ref<Container>, RingLock::kRings> rings;
        Ref<TimelineMovie> firstEye;
        Ref<TimelineMovie> secondEye;
        Ref<TimelineMovie> questionMark;
        Ref<TimelineMovie> paws;
    };

    enum class Turn { AtOnce, Animated };

    void dismantle();
    void deal(Turn turn);
    void darkenLamps();
    void turnRing(int ring, double angle, double seconds);
    void update();
    void onTouch(TouchEvent& event);
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void release();
    void onSolved();
    void openBook();
    [[nodiscard]] Point fromCentre(const Touch& touch) const;

    Ref<TimelineMovie> mPage;
    Parts mParts;
    RingLock mLock;
    std::optional<Grip> mGrip;
    int mChime = 0;
    Scope mShowing;
};

} // namespace q3
