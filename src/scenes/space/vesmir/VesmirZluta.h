#pragma once

#include "scenes/space/vesmir/PlanetSprite.h"

namespace q3::vesmir {

/// The yellow (zluta) planet from close by.
class VesmirZluta final : public PlanetSprite {
public:
    VesmirZluta();

    void step(double seconds) override;

private:
    DisplayObject& mMist;
};

} // namespace q3::vesmir
