#pragma once

#include "scenes/kit/FluteSpot.h"

namespace q3::krater {

/// The spout (sopouch) at waypoint 11, where the gnome holds the flute to the ground and hears the crabs
/// below. It calls no spirit, and makes him laugh.
class SpoutSpot final : public Feature {
public:
    SpoutSpot(ScriptedScene& scene, Container& layer);

private:
    [[nodiscard]] static FluteRow row();
    [[nodiscard]] bool take(const Drop& drop) const;

    FluteSpot mSpot;
};

} // namespace q3::krater
