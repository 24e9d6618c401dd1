#pragma once

#include "effects/stars/StarField.h"

namespace q3 {

/// The twinkling stars of the space map (vesmir: outer space). Needs the pack "Vesmir".
class HvezdyVesmir final : public StarField {
public:
    HvezdyVesmir();

    /// How far the map is scrolled (posun: shift), from -1 to 0. Each star moves by that times its depth.
    void setPosun(double fraction) { mPosun = fraction; }

    void render(Renderer& renderer) override;

private:
    double mPosun = 1;
};

} // namespace q3
