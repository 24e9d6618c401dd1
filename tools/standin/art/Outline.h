#pragma once

#include "art/Drawing.h"

#include <string_view>

/// Turns curves, strokes and words into polygons. `zoom` is how much the result will be enlarged, which
/// decides how finely its curves are cut.
namespace q3::art {

/// Paths are written "M x y", "L x y", "Q cx cy x y" and "C c1x c1y c2x c2y x y", in absolute coordinates;
/// a command repeats while numbers follow, and those after an M are lines.
std::vector<Contour> parsePath(std::string_view path, double zoom);

Contour ovalOutline(Point centre, double rx, double ry, double zoom);
Contour boxOutline(const Rect& box, double radius, double zoom);
/// Two discs and the band that joins them.
Contour limbOutline(Point from, double fromRadius, Point to, double toRadius, double zoom);
/// A line with round ends and corners.
Contour strokeOutline(const Contour& course, double width, double zoom);
/// Rounds off the corners of a closed polygon.
Contour smoothed(Contour contour);
/// The part of `subject` inside a convex, clockwise `window`.
Contour clipped(Contour subject, const Contour& window);
/// Positive when the contour runs clockwise on screen.
double signedArea(const Contour& contour);

/// The point at a distance from the origin, the angle running clockwise from the right.
Point polar(double radians, double distance);

} // namespace q3::art
