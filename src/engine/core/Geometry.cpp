/*
 * Does the arithmetic for points, rectangles, affine maps and angles, and keeps no state.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace q3 {

double Point::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    // Rectangles that lie apart give a negative side: spans 0 to 10 and 20 to 30 give left 20 and
    // width -10, which becomes the all-zero rectangle.
    return common.empty() ? Rect{} : common;
}

Matrix Matrix::rotation(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A side that runs backwards pulls the corner with it. A quarter turn of a 10 by 20 box at the
    // origin has across (0, 10) and down (-20, 0), so x is -20, width 20 and height 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    if (!invertible())
        return {0, 0, 0, 0, 0, 0};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

double normalizeAngle(double radians) {
    // An angle already in range comes back untouched.
    return std::abs(radians) <= kPi ? radians : std::remainder(radians, 2 * kPi);
}

} // namespace q3
