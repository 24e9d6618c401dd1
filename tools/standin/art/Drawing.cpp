/*
 * Merges drawings and measures them by walking through every point of their polygons.
 */
#include "art/Drawing.h"

#include <algorithm>
#include <limits>

namespace q3::art {

void Drawing::add(const Drawing& other, const Matrix& matrix, double opacity) {
    // Each patch is copied, so `other` stays as it is while the copy is moved and faded.
    for (Patch patch : other.patches) {
        patch.colour.a *= opacity;
        for (Contour& contour : patch.contours) {
            for (Point& point : contour) {
                point = matrix.apply(point);
            }
        }
        patches.push_back(std::move(patch));
    }
}

Rect Drawing::bounds() const {
    // The limits start inside out, so the first point replaces both. With no points they stay that
    // way, and the result is an empty box. Patches that are fully faded still count.
    constexpr double kFar = std::numeric_limits<double>::infinity();
    Point low{kFar, kFar};
    Point high{-kFar, -kFar};
    for (const Patch& patch : patches) {
        for (const Contour& contour : patch.contours) {
            for (const Point point : contour) {
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
        }
    }
    return low.x > high.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace q3::art
