#pragma once

#include "scenes/kit/FluteSpot.h"
#include "scenes/kit/SpiritTrail.h"

namespace q3::krater {

/// The moon's spirit, called from waypoint 21 high on the intact crater. The first time the gnome listens and
/// plays along, later he plays at once; the spirit looks round, fades and leaves the spot to him again. The
/// first visit of a landing brings the crater's theme in after it.
class MoonSpirit final : public Feature {
public:
    MoonSpirit(ScriptedScene& scene, Container& layer);

private:
    [[nodiscard]] static FluteRow row();
    [[nodiscard]] FluteHooks hooks();
    void begin(double secondsToLookBack);
    void appear();
    void fade();
    void leave();

    Ref<Container> mLayer;
    FluteSpot mSpot;
    SpiritTrail mSpirit;
    TaskHandle mLookBack;
};

} // namespace q3::krater
