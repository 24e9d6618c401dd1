/*
 * Places one layer for a camera view, scaling it about its pivot and shifting it by its share of
 * the pan.
 */
#include "game/core/camera/Parallax.h"

#include "engine/display/DisplayObject.h"

namespace q3 {

void CameraView::place(DisplayObject& layer, const Parallax& weights) const {
    const double scale = 1 + scalePercent * weights.zoom;
    layer.setScale(scale);
    // A width of 1000 at scale 1.2 shifts by at most 100, half its growth.
    layer.setPosition((weights.width * scale - weights.width + ex * weights.panX) * u,
                      (weights.height * scale - weights.height + ey * weights.panY) * v);
}

} // namespace q3
