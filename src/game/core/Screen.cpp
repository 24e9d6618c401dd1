#include "game/core/Screen.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr double kPlainDpi = 96;
constexpr double kDpiPerScaleStep = 480;
constexpr double kMaxEnlargement = 0.8;

} // namespace

Screen::Screen(Point stageSize, std::string_view operatingSystem)
    : mFullHD(stageSize.x / stageSize.y >= 1.6),
      mMobile(operatingSystem.substr(0, operatingSystem.find(' ')) != "Windows") {}

void Screen::resize(Point stageSize, double dpi) {
    mScale = std::max(stageSize.x / kDesignSize.x, stageSize.y / kDesignSize.y);
    const double enlargement =
        kDesignSize.length() / stageSize.length() * (dpi - kPlainDpi) / kDpiPerScaleStep;
    mScaleByDPI = 1 + std::clamp(enlargement, 0.0, kMaxEnlargement);
    if (stageSize.x / stageSize.y > 2)
        mUltraWide = true;
}

double Screen::scaleByDPIinPercent() const {
    return (mScaleByDPI - 1) / kMaxEnlargement;
}

} // namespace q3
