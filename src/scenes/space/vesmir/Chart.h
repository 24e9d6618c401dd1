#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Feature.h"
#include "state/UfoState.h"

namespace q3 {
class Vesmir;
} // namespace q3

namespace q3::vesmir {

/// The tall picture of the solar system, and the bodies that move on it.
class Chart final : public Feature {
public:
    explicit Chart(Vesmir& space);

    [[nodiscard]] const Ref<Container>& content() const { return mContent; }
    /// What holds a body's hotspot and the vessel that is there: the body's sprite if it moves, else the
    /// chart. Empty for the spout planet's moon until it has been shot off.
    [[nodiscard]] Ref<Container> carrierOf(UfoState place) const;
    /// The clip that moves a body; empty for one that stands still or is not there.
    [[nodiscard]] Ref<TimelineMovie> orbitOf(UfoState place) const;

private:
    void startOrbits(bool starsTurn);

    Ref<Container> mContent;
    Ref<TimelineMovie> mMesicek;  ///< the small moon: one frame, with an orbit, for each way of its tail
    Ref<Container> mZMesicek;     ///< its sprite
    Ref<TimelineMovie> mTermiti;  ///< the termite planet's orbit
    Ref<Container> mSopouchova;   ///< the spout planet
    Ref<TimelineMovie> mMSopouch; ///< the orbit of its moon
    Ref<TimelineMovie> mMHlidac;  ///< that of the seed moon, where the watchman (hlidac) lives
    Ref<TimelineMovie> mMRobot;   ///< that of the robot moon
};

} // namespace q3::vesmir
