#pragma once

#include "scenes/kit/Feature.h"

#include <array>

namespace q3 {
class TimelineMovie;
}

namespace q3::spodek2 {

/// The flowers (kytky) below the pump's outlet. The second spurt of water that ever reaches them makes them
/// bloom, which the landing site above shows too.
class Flowers final : public Feature {
public:
    explicit Flowers(ScriptedScene& scene);

private:
    void water();

    std::array<Ref<TimelineMovie>, 4> mClips;
};

} // namespace q3::spodek2
