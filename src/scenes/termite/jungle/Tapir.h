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

/// The tapir of the bottom floor, which sucks flower 1 dry whenever it has grown. With the sucker stuck on
/// its rear it leaves the flower alone and helps it to bud, and dozes now and then.
class Tapir final : public Feature {
public:
    static constexpr int kIdle = 1;
    static constexpr int kSucking = 2;
    static constexpr int kStuck = 3;
    static constexpr int kFidgeting = 4;
    static constexpr int kCarrying = 5;
    static constexpr int kLyingDown = 6;
    static constexpr int kSleeping = 7;
    static constexpr int kWaking = 8;

    Tapir(ScriptedScene& scene, Container& near, Area& area, Flowers& flowers);
    ~Tapir() override;

    [[nodiscard]] TimelineMovie& clip() const { return *mClip; }
    /// The sucker has landed on its rear.
    void struck();

private:
    void idle();
    void carrying();
    void dozing();
    void tapped();
    void become(int frame);

    Area& mArea;
    Flowers& mFlowers;
    Ref<TimelineMovie> mClip;
};

} // namespace q3::jungle
