#pragma once

#include "assets/DesignArea.h"

namespace q3 {

/// How the design area covers a stage of one size, and how far the camera may pan on it.
struct CameraFit {
    explicit CameraFit(Point stageSize);

    /// On some stage sizes the pan bounds grow or shrink with the zoom.
    [[nodiscard]] bool dependsOnZoom() const { return zoomExtension.y != 0; }
    /// The pan bounds with this share of the zoom extension.
    [[nodiscard]] Point boundsAt(double zoomShare) const;
    /// The farthest pan at this zoom at which a layer of the design area's size, with weights 1, still
    /// covers the stage. On stages smaller than the design area the bounds above go past it.
    [[nodiscard]] Point coveredAt(double zoom) const;

    double stageWidth;
    double stageHeight;
    double stageCenterX;
    double stageCenterY;
    double stageAspectRatio; ///< at most 16 : 9
    bool isWide;             ///< wider than that
    double minScale;         ///< the scene's own scale

    // The pan runs from minus to plus these.
    double focusXMax;
    double focusYMax;
    double focusXMaxOver; ///< while the player drags
    Point zoomExtension;
};

} // namespace q3
