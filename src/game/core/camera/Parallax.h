#pragma once

#include "game/core/camera/CameraFit.h"

namespace q3 {

class DisplayObject;

/// How strongly a layer follows the camera: below 1 far away, above 1 close by.
struct Parallax {
    double zoom = 1;
    double panX = 1;
    double panY = 1;
    double width = kGameWidth;
    double height = kGameHeight;
};

/// What the camera means for the layers at one frame.
struct CameraView {
    /// Scales and moves a layer whose pivot is the middle of the design area.
    void place(DisplayObject& layer, const Parallax& weights) const;

    // The pan, from -0.5 to 0.5.
    double u = 0;
    double v = 0;
    // How far the design area overflows the stage.
    double ex = 0;
    double ey = 0;
    double scalePercent = 0;
};

} // namespace q3
