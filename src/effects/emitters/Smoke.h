#pragma once

#include "effects/Textures.h"
#include "effects/emitters/Plume.h"

namespace q3 {

/// A steady plume, under way from the first frame: a particle that arrives starts again at once.
///
///     layer.emplaceChild<Smoke>(40, smokeTextures("Univerzal/Gui/Smoke"), Plume{250, 80, -20, -50});
class Smoke final : public QuadEmitter {
public:
    Smoke(int count, SmokeTextures textures, const Plume& shape);

    Plume plume;
    /// Taken off every particle's rotation at every frame.
    double rotationDiff = 0.01;

private:
    struct Slot {
        Plume::Particle particle;
        std::size_t texture = 0;
    };

    void advanceTime(double seconds) override;

    SmokeTextures mTextures;
    std::vector<Slot> mSlots;
};

} // namespace q3
