#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Feature.h"
#include "scenes/space/vesmir/Destinations.h"

namespace q3::vesmir {

class Chart;

/// The vessel (ufo) on the chart, inside the turning circles (kruhy) that mark its range.
class MapVessel final : public Feature {
public:
    MapVessel(ScriptedScene& scene, const Chart& chart, UfoState place, const Berth& berth);

    [[nodiscard]] const Ref<TimelineMovie>& clip() const { return mUfo; }
    [[nodiscard]] Point positionOnChart() const;

    /// Leaves its body for the open space (vesmir) of the chart, and rights itself.
    void ufoToVesmir();
    /// Flies a straight line, in place of the one it was on.
    void ufoTweenTo(double seconds, Point end);

    void hideCircles();
    /// The monks' ring has lifted the limit on its range: the circles burst, once and for all.
    void removeUfoKruh();

private:
    void pose(UfoState place);

    const Chart& mChart;
    Ref<TimelineMovie> mUfo;
    Ref<DisplayObject> mUfoKruhy;
    TaskHandle mRoute;
};

} // namespace q3::vesmir
