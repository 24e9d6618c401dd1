#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::nadoba {

/// The swarm of flies (mouchy), which shies from a touch and from the gnome passing. Once the fountain's
/// flowers bloom it moves over to the fountain.
class Flies final : public Feature {
public:
    /// The clip goes on top of the layer.
    Flies(ScriptedScene& scene, Container& middle);
    ~Flies() override;

    /// Once the hotspots are there.
    void start();
    /// Scares them off (vyplasit) for a moment.
    void scare();
    /// The fish jumps at them: they scatter and keep away until it is back under water.
    void dodgeFish();
    void comeBack();
    [[nodiscard]] static bool atFountain();

private:
    void move();
    /// Their hotspot comes back after a while.
    void rearm(double seconds);
    void startle();
    [[nodiscard]] static std::string_view activeHotspot();

    Container& mMiddle;
    Ref<TimelineMovie> mClip;
    TaskHandle mReturn; ///< dcMouchy
};

} // namespace q3::nadoba
