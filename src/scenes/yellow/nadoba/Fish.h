#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::nadoba {

/// The fish (ryba) in the filled fountain, which jumps at the flies once they sit there. The first touch of a
/// jumping fish earns "Rybka".
class Fish final : public Feature {
public:
    explicit Fish(ScriptedScene& scene);
    ~Fish() override;

    /// In the water, on top of the layer; only with water.
    void addTo(Container& middle);
    /// Its next jump after that long, while the flies sit at the fountain.
    void jumpAfter(double seconds);

private:
    void jump();
    void touched();
    void rest();

    Ref<Container> mLayer;
    Ref<TimelineMovie> mClip;
    TaskHandle mJump; ///< dcRyba
};

} // namespace q3::nadoba
