/*
 * Derives the cover scale, the interface enlargement and the aspect flags from the stage's size
 * and density.
 */
#include "game/core/Screen.h"

#include "game/core/camera/CameraFit.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr Point kDesignSize{kGameWidth, kGameHeight};
constexpr double kPlainDpi = 96;
constexpr double kDpiPerScaleStep = 480;
constexpr double kMaxEnlargement = 0.8;

} // namespace

// Only the first word counts, so a version after "Windows" does not matter.
Screen::Screen(std::string_view operatingSystem)
    : mMobile(operatingSystem.substr(0, operatingSystem.find(' ')) != "Windows") {}

void Screen::resize(Point stageSize, double dpi) {
    mScale = std::max(stageSize.x / kDesignSize.x, stageSize.y / kDesignSize.y);
    // The size matters only above the plain density, so that no stage, however small, divides by zero.
    if (dpi <= kPlainDpi) {
        mScaleByDPI = 1;
    } else {
        // On a stage with the design's diagonal, 336 dpi gives (336 - 96) / 480 = 0.5 and so a
        // scale of 1.5; from 480 dpi on the cap holds it at 1.8. A larger diagonal enlarges less.
        const double enlargement =
            kDesignSize.length() / stageSize.length() * (dpi - kPlainDpi) / kDpiPerScaleStep;
        mScaleByDPI = 1 + std::min(enlargement, kMaxEnlargement);
    }
    const double aspect = stageSize.x / stageSize.y;
    // Set once, whereas the ultra-wide flag below can still turn true on a later resize.
    if (!mFullHD)
        mFullHD = aspect >= 1.6;
    if (aspect > 2)
        mUltraWide = true;
}

double Screen::scaleByDPIinPercent() const {
    return (mScaleByDPI - 1) / kMaxEnlargement;
}

} // namespace q3
