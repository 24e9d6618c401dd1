#pragma once

#include "engine/audio/SoundChannel.h"
#include "scenes/kit/Feature.h"

namespace q3::domek {

/// The opening of a new game: a flute falls from the sky and wakes the meadow, and the gnome keeps it. The
/// clip plays in the dog's place and directs the camera by its labels.
class Intro final : public Feature {
public:
    explicit Intro(ScriptedScene& scene);

    void begin();

private:
    void addCameraLabels();
    void glideToZoom(double zoom);
    void landFlute();
    void quietMeadow();
    void end();

    Ref<SoundChannel> mJingle;
};

} // namespace q3::domek
