#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class SoundChannel;
class TimelineMovie;
} // namespace q3

namespace q3::zahrady {

/// The bamboo chimes (bambusohra), which ring when touched; during the ceremony they are all there is to
/// touch.
class Chimes final : public Feature {
public:
    explicit Chimes(ScriptedScene& scene);

private:
    void ring();

    Ref<TimelineMovie> mClip;
    Ref<SoundChannel> mChannel;
};

} // namespace q3::zahrady
