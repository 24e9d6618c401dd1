#pragma once

#include "scenes/space/vesmir/PlanetSprite.h"

namespace q3::vesmir {

/// The home planet (domovska) from close by.
class VesmirDomovska final : public PlanetSprite {
public:
    VesmirDomovska();

    void step(double seconds) override;

private:
    DisplayObject& mLight;
};

} // namespace q3::vesmir
