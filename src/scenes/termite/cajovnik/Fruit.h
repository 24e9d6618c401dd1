#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::cajovnik {

/// Fruit B, hanging beside the second parrot. Flicked upward it rattles; in the parrots' tug of war a touch
/// tears it off, it falls, and the gnome picks it up. It grows again once none of it is left.
class Fruit final : public Feature {
public:
    Fruit(ScriptedScene& scene, Container& stage);

    /// On the way in: a torn fruit hangs again when there is no fruit B left anywhere.
    static void regrow();
    /// The parrots take hold of it.
    void beginTug();
    /// He has left the seat: the fruit on the ground, or else the hanging one, can be had again.
    void reopen() const;

private:
    void answerDrag();
    void answerTug();
    void answerGround();
    void press();
    void move(const TouchEvent& event);
    void release();
    void fall();
    void pickUp();
    [[nodiscard]] bool tugging() const;

    Ref<TimelineMovie> mHanging;
    Ref<DisplayObject> mStem;
    Ref<DisplayObject> mOnGround;
    Ref<TimelineMovie> mTug;
    bool mDragging = false;
};

} // namespace q3::cajovnik
