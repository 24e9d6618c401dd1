/*
 * Paints round-ended strokes with soft edges onto a canvas. `paint` turns each stroke into pixel
 * units, and `paintPixels` walks the box around it, blending the colour into each pixel by the
 * share that `coverage` gives.
 */
#include "game/system/Brush.h"

#include <algorithm>
#include <cmath>

namespace q3 {

namespace {

/// How much of the pixel around `point` the stroke covers.
double coverage(const Stroke& stroke, Point point) {
    const Point line = stroke.to - stroke.from;
    const Point offset = point - stroke.from;
    const double squaredLength = line.x * line.x + line.y * line.y;
    // The nearest place on the stroke, from 0 at its start to 1 at its end. A stroke without
    // length is a dot, and 0 avoids dividing by zero.
    const double along =
        squaredLength > 0 ? std::clamp((offset.x * line.x + offset.y * line.y) / squaredLength, 0.0, 1.0) : 0;
    const double radius = std::lerp(stroke.fromRadius, stroke.toRadius, along);
    // The edge is one pixel wide: for a radius of 3, a distance of 2.5 gives 1, 3 gives 0.5 and
    // 3.5 gives 0.
    return std::clamp(radius - (offset - line * along).length() + 0.5, 0.0, 1.0);
}

std::uint32_t mixed(std::uint32_t under, std::uint32_t over, double share) {
    std::uint32_t pixel = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double channel = (under >> shift & 0xFF) * (1 - share) + (over >> shift & 0xFF) * share;
        pixel |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
    }
    return pixel;
}

} // namespace

void Brush::paint(std::span<const Stroke> strokes, Color color, double swell) const {
    // The swell is in pixels and is not scaled: radius 2 at scale 1.5 with swell 1 becomes 4.
    const double scale = Point{mToPixels.a, mToPixels.b}.length();
    for (const Stroke& stroke : strokes)
        paintPixels({mToPixels.apply(stroke.from), mToPixels.apply(stroke.to),
                     stroke.fromRadius * scale + swell, stroke.toRadius * scale + swell},
                    color);
}

void Brush::paintPixels(const Stroke& stroke, Color color) const {
    // The extra pixel makes room for the soft edge, which reaches half a pixel beyond the radius.
    const double reach = std::max(stroke.fromRadius, stroke.toRadius) + 1;
    const auto [left, right] = std::minmax(stroke.from.x, stroke.to.x);
    const auto [top, bottom] = std::minmax(stroke.from.y, stroke.to.y);
    for (int y = std::max(0, static_cast<int>(top - reach)); y < mCanvas.height() && y < bottom + reach; ++y)
        for (int x = std::max(0, static_cast<int>(left - reach)); x < mCanvas.width() && x < right + reach;
             ++x)
            if (const double share = coverage(stroke, {x + 0.5, y + 0.5}); share > 0)
                mCanvas.setPixel(x, y, mixed(mCanvas.pixel(x, y), 0xFF000000 | color, share));
}

} // namespace q3
