#pragma once

#include "engine/core/Ref.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class Container;
class Item;
class TimelineMovie;
class Touch;
class TouchEvent;
} // namespace q3

namespace q3::jungle {

class Area;
class Wasp;

/// The two flowers of the bottom floor, which bear fruit C once the wasp has brought each pollen from the
/// other. A ripe fruit is pulled off upward and carried into the bar.
class Flowers final : public Feature {
public:
    // Frames of flower 1; flower 2 has no frames for the tapir, and so the same states five or two lower.
    static constexpr int kBare = 1;
    static constexpr int kGrowing = 2;
    static constexpr int kSucked = 3;
    static constexpr int kPlant = 4;
    static constexpr int kBudding = 5;
    static constexpr int kBloom1 = 6;
    static constexpr int kFruiting1 = 7;
    static constexpr int kRipe1 = 8;
    static constexpr int kEaten1 = 11;
    static constexpr int kBloom2 = 3;
    static constexpr int kFruiting2 = 4;
    static constexpr int kRipe2 = 5;
    static constexpr int kEaten2 = 8;

    Flowers(ScriptedScene& scene, Container& near, Area& area, Wasp& wasp);
    ~Flowers() override;

    [[nodiscard]] TimelineMovie& flower(int n) const { return *mFlowers[n - 1]; }
    [[nodiscard]] int frameOf(int n) const;
    /// A fruit is being pulled or carried.
    [[nodiscard]] bool holding() const;
    /// The wasp has brought it pollen from the other flower.
    void pollinate(int n);
    /// The little parrot bites into its fruit: a pull of it ends there.
    void bitten(int n);
    /// No fruit C is about, carried, crossed or planted, so the flowers may grow again.
    [[nodiscard]] static bool noFruitC();

private:
    void press(int n, const Touch& touch);
    void moveAll(int n, const TouchEvent& event);
    void stretch(int n, const Touch& touch);
    void pull(int n, const Touch& touch);
    void tearOff(int n, const Touch& touch);
    void letGo();
    void ripen1();
    void ripen2();
    [[nodiscard]] int ripeFrame(int n) const { return n == 1 ? kRipe1 : kRipe2; }
    [[nodiscard]] int bloomFrame(int n) const { return n == 1 ? kBloom1 : kBloom2; }

    Area& mArea;
    Wasp& mWasp;
    Ref<TimelineMovie> mFlowers[2];
    Ref<TimelineMovie> mTapir;
    Ref<TimelineMovie> mParrot;
    /// The stretch clip of the fruit being pulled, while it holds.
    Ref<TimelineMovie> mStretch;
    /// The flower of the pull, until the finger is lifted; 0 for none.
    int mPulled = 0;
    Ref<Item> mCarried;
    double mPullStartY = 0;
    bool mSlack = false;
    /// Growth cycles that flower 2 has stood bare.
    int mBareCycles = 0;
};

} // namespace q3::jungle
