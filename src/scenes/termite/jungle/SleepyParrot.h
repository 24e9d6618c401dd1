#pragma once

#include "engine/core/Ref.h"
#include "scenes/kit/Feature.h"

namespace q3 {
class Container;
class TimelineMovie;
} // namespace q3

namespace q3::jungle {

class Area;
class Flowers;
class Wasp;

/// The little parrot between the flowers, which turns its head from one to the other and eats a ripe fruit
/// that it looks at. Two fruits put it to sleep; asleep, it no longer guards them.
class SleepyParrot final : public Feature {
public:
    SleepyParrot(ScriptedScene& scene, Container& near, Area& area, Flowers& flowers, Wasp& wasp);
    ~SleepyParrot() override;

    /// Asleep since an earlier visit, it sleeps on, snoring softly.
    void sleepOn();

private:
    void looksRight();
    void looksLeft();
    void mayTurnLeft();
    void mayTurnRight();
    void ate(bool right);
    void fellAsleep();
    void snore();
    void snoreLess();
    void tapped();
    void tappedAsleep();
    void become(int frame);
    [[nodiscard]] int frame() const;
    [[nodiscard]] bool full() const;

    Area& mArea;
    Flowers& mFlowers;
    Wasp& mWasp;
    Ref<TimelineMovie> mClip;
    /// How loud it snores, a share of the flower floors' loudness.
    double mSnore = 0;
};

} // namespace q3::jungle
