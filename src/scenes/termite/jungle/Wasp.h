#pragma once

#include "engine/core/Ref.h"
#include "scenes/kit/Feature.h"
#include "scenes/termite/jungle/Pollen.h"

namespace q3 {
class ClipSlot;
class Container;
class SoundChannel;
class Smoke3;
class TimelineMovie;
} // namespace q3

namespace q3::jungle {

class Area;

/// The wasp of the hive on the left. Sent out, it waits at its spot; sent to a flower in bloom it sips
/// pollen there, and with a load gathered at both flowers it pollinates the second on its way home.
class Wasp final : public Feature {
public:
    /// Its places: the waiting spot, the two flowers and the hive.
    static constexpr int kSpot = 0;
    static constexpr int kHive = 3;

    Wasp(ScriptedScene& scene, ClipSlot& holder, Container& near, Area& area);
    ~Wasp() override;

    /// A flower in bloom was touched: it is puffed at, and the wasp flies to it, now or when it can.
    void flowerPressed(int flower);
    /// Puffs pollen at that flower.
    void puff(int flower);
    /// The place it flies to, or was asked to fly to next; 0 for none.
    [[nodiscard]] int heading() const { return mHeading; }
    [[nodiscard]] bool out() const;
    /// It waits at its spot or at a flower and has not yet grown restless there.
    [[nodiscard]] bool waitsFresh() const { return mWaiting && mWaitCount == 0; }

private:
    void fly(int from, int to);
    void reachSpot();
    void restless();
    void hover(int flower);
    void sip();
    void lick();
    void depart();
    void leaveFlower(TimelineMovie& sender);
    void home();
    void sound(std::string_view name);
    void raiseLoopAfter(double seconds);
    void showPollen() const;
    void onPlacedPollen(DisplayObject& object) const;
    [[nodiscard]] TimelineMovie* body() const;

    ClipSlot& mHolder;
    Area& mArea;
    Ref<Smoke3> mSmoke;
    /// The pollen puffed at the flowers, on top of the gnome's layer.
    Ref<Container> mPuffs;
    Ref<SoundChannel> mChannel;
    TaskHandle mRaise;
    Pollen mPollen;
    int mHovering = 0;
    /// Where it last sipped or waits.
    int mAt = 0;
    int mHeading = 0;
    int mWaitCount = 0;
    bool mWaiting = false;
};

} // namespace q3::jungle
