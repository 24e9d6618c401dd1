#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
class SensorQuad;
} // namespace q3

namespace q3::mravenecnik {

/// The armadillo (pasovec) that climbs the rock, falls asleep at the top and drops when it is knocked: its
/// fall shakes the garden and scares what lives in it.
class Armadillo final : public Feature {
public:
    explicit Armadillo(ScriptedScene& scene);
    ~Armadillo() override;

    /// A touch, or the scare of the garden; only once per placement of its hotspot.
    void knock();

private:
    void placeHotspot(Container& place);

    Ref<TimelineMovie> mClip;
    Ref<TimelineMovie> mClimber;
    Ref<SensorQuad> mHotspot;
};

} // namespace q3::mravenecnik
