#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Feature.h"

namespace q3::mustek {

/// The chamois (kamzik) that runs along the back wall, now in front of its rocks and now behind them.
class Chamois final : public Feature {
public:
    /// The clip stands at its back depth.
    Chamois(ScriptedScene& scene, Ref<TimelineMovie> clip);

private:
    void hide();
    /// It runs out again.
    void kamzikVybehne();

    Ref<TimelineMovie> mClip;
    TaskHandle mWait;
};

} // namespace q3::mustek
