#pragma once

#include "scenes/kit/StarSky.h"

namespace q3 {

/// The sky of the robot moon and the seed moon: still until the stars turn, and then wheeling fast.
class MoonSky final : public StarSky {
public:
    static constexpr double kDriftSpeed = -0.000105;

    MoonSky(ScriptedScene& scene, double rotSpeed);
};

} // namespace q3
