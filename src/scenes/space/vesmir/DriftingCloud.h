#pragma once

#include "scenes/space/vesmir/PlanetSprite.h"

namespace q3::vesmir {

/// One of a planet's clouds on its endless round: a pause, a fade in, a stay, a fade out and back to the
/// left. Stepped with the planet, so that the round costs no timers.
class DriftingCloud {
public:
    /// Between a fade out and the next fade in, up to so many seconds.
    static constexpr double kLongestPause = 3;

    DriftingCloud(Ref<Image> image, const PlanetSprite::Cloud& cloud, double firstPause);

    void step(double seconds);

private:
    enum class Phase { Pausing, FadingIn, Staying, FadingOut };

    /// How long the phase lasts.
    [[nodiscard]] double length() const;
    void nextPhase();
    void restart();

    Ref<Image> mImage;
    const PlanetSprite::Cloud* mCloud;
    Phase mPhase = Phase::Pausing;
    double mPause;
    double mInPhase = 0;
};

} // namespace q3::vesmir
