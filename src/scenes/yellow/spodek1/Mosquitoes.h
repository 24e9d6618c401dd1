#pragma once

#include "engine/time/Countdown.h"
#include "scenes/kit/Feature.h"

#include <vector>

namespace q3 {
class TimelineMovie;
} // namespace q3

namespace q3::spodek1 {

/// The three mosquitoes (komari) over the lianas: one of them darts now and then, and any touch stirs all.
class Mosquitoes final : public Feature {
public:
    Mosquitoes(ScriptedScene& scene, Container& middle);
    ~Mosquitoes() override;

private:
    void dartLater();
    void dart();

    std::vector<Ref<TimelineMovie>> mMosquitoes;
    Countdown mNextDart{[this] { dart(); }};
};

} // namespace q3::spodek1
