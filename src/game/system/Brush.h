#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "platform/image/Bitmap.h"

namespace q3 {

/// A line with round ends, which may taper. Without length it is a disc.
struct Stroke {
    Point from;
    Point to;
    double fromRadius = 1;
    double toRadius = fromRadius;
};

/// Paints the few pictures that are part of the program, since they are needed before any data is read.
class Brush {
public:
    /// `toPixels` may turn, move and evenly scale.
    explicit Brush(Bitmap& canvas, const Matrix& toPixels = {}) : mCanvas(canvas), mToPixels(toPixels) {}

    /// `swell` widens every stroke by that many pixels, as for an outline.
    void paint(std::span<const Stroke> strokes, Color color, double swell = 0) const;

private:
    void paintPixels(const Stroke& stroke, Color color) const;

    Bitmap& mCanvas;
    Matrix mToPixels;
};

} // namespace q3
