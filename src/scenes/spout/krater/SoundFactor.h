#pragma once

#include "scenes/kit/Feature.h"

namespace q3::krater {

/// The crater's sound factor: the crabs' munching, the vessel's breath and the lava's bubbles are quieter
/// while the flute or music should be heard. A music's end brings the surface's atmosphere back in full.
class SoundFactor final : public Feature {
public:
    explicit SoundFactor(ScriptedScene& scene);

    double volumeMod = 1;
};

} // namespace q3::krater
