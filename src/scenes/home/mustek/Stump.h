#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Feature.h"

namespace q3::mustek {

/// The wasps' stump (pahyl), which the fall of the construction lays bare. Wobbling it sends a wasp out.
class Stump final : public Feature {
public:
    Stump(ScriptedScene& scene, Ref<TimelineMovie> clip);

    void reveal();

private:
    void wobble();
    void settle();

    Ref<TimelineMovie> mClip;
};

} // namespace q3::mustek
