#pragma once

#include <numbers>

namespace q3 {

inline constexpr double kPi = std::numbers::pi;

struct Point {
    double x = 0;
    double y = 0;

    [[nodiscard]] double length() const;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool empty() const { return !(width > 0 && height > 0); }
    /// The left and top edges belong to the rectangle, the right and bottom ones do not.
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] Rect intersected(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double radians);

    [[nodiscard]] constexpr Point apply(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    /// The upright box around the mapped rectangle.
    [[nodiscard]] Rect apply(const Rect& rect) const;
    /// This map followed by `next`.
    [[nodiscard]] constexpr Matrix then(const Matrix& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }
    [[nodiscard]] constexpr bool invertible() const { return a * d - b * c != 0; }
    /// A map that collapses the plane has no inverse and gives one that sends every point to the origin.
    [[nodiscard]] Matrix inverted() const;

    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

/// The same angle within [-pi, pi].
double normalizeAngle(double radians);

} // namespace q3
