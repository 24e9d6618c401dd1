#include "game/core/camera/CameraFit.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr double kWidestAspect = 1.77777777777778;
constexpr double kWideAspect = 1.78;
constexpr double kTabletAspect = 1.34;
constexpr double kSmallTabletWidth = 1024;

/// A kind of screen whose zoom extension was tuned by hand.
struct Screen {
    enum class Match { Size, Width, TabletWidth, WidthAtLeast };

    Match match;
    Point size;
    Point zoomExtension;

    [[nodiscard]] bool fits(Point stage, double aspect) const {
        switch (match) {
        case Match::Size: return stage == size;
        case Match::Width: return stage.x == size.x;
        case Match::TabletWidth: return stage.x == size.x && aspect < kTabletAspect;
        case Match::WidthAtLeast: return stage.x >= size.x;
        }
        return false;
    }
};

using enum Screen::Match;

/// The first row that fits counts.
constexpr Screen kScreens[] = {
    {Size, {5120, 2160}, {1600, 330}},
    {Size, {4096, 2160}, {1088, 475}},
    {Size, {3840, 1600}, {960, 220}},
    {Size, {2880, 1440}, {480, 193}},
    {TabletWidth, {2048}, {160, 228}},
    {Size, {2224, 1668}, {206, 292}},
    {Size, {2732, 2048}, {300, 484}},
    {WidthAtLeast, {2960}, {520, 187}},
    {WidthAtLeast, {2436}, {257, 83}},
    {Width, {1218}, {-356, -176}},
    {TabletWidth, {kSmallTabletWidth}, {-160, -155}},
};

Point zoomExtensionFor(Point stage, double aspect) {
    if (stage.x * kGameHeight == stage.y * kGameWidth)
        return stage * 0.5 - kGameCenter;
    for (const Screen& screen : kScreens)
        if (screen.fits(stage, aspect))
            return screen.zoomExtension;
    return {};
}

} // namespace

CameraFit::CameraFit(Point stageSize)
    : stageWidth(stageSize.x), stageHeight(stageSize.y), stageCenterX(stageWidth / 2),
      stageCenterY(stageHeight / 2), stageAspectRatio(std::min(kWidestAspect, stageWidth / stageHeight)),
      isWide(stageWidth / stageHeight > kWideAspect),
      minScale(std::max(stageHeight / kGameHeight, stageWidth / kGameWidth)),
      focusXMax(stageCenterX / std::max(minScale, 1.0)), focusYMax(stageCenterY / std::max(minScale, 1.0)),
      focusXMaxOver(focusXMax + (minScale > 1 ? 100 / minScale : 50 * minScale)),
      zoomExtension(zoomExtensionFor(stageSize, stageAspectRatio)) {
    if (stageWidth == kSmallTabletWidth && stageAspectRatio < kTabletAspect)
        focusXMax = focusXMaxOver = stageCenterX / minScale;
}

Point CameraFit::boundsAt(double zoomShare) const {
    // Scripted shots zoom beyond the player's largest zoom; there the bounds stay as at that zoom, or on a
    // small stage they would shrink on and keep the camera from the edges.
    return Point{stageCenterX / minScale, stageCenterY / minScale} + zoomExtension * std::min(zoomShare, 1.0);
}

Point CameraFit::coveredAt(double zoom) const {
    // A layer moves by (size × zoom + overflow) × pan / (2 × half stage), and may move by
    // (size × zoom + overflow / scale) / 2 before its edge comes into view.
    const auto covered = [&](double size, double stage, double halfStage) {
        const double overflow = minScale * size - stage;
        if (overflow <= 0)
            return halfStage;
        return halfStage * (size * zoom + overflow / minScale) / (size * zoom + overflow);
    };
    return {covered(kGameWidth, stageWidth, stageCenterX), covered(kGameHeight, stageHeight, stageCenterY)};
}

} // namespace q3
