#pragma once

#include "art/Colour.h"
#include "engine/core/Geometry.h"

#include <vector>

namespace q3::art {

/// A polygon; the last point joins the first.
using Contour = std::vector<Point>;

/// One piece of paper: polygons filled together by the non-zero winding rule. Curves, strokes and
/// letters have all become polygons by the time they are here.
struct Patch {
    std::vector<Contour> contours;
    Colour colour;
};

/// Patches, painted first to last.
struct Drawing {
    std::vector<Patch> patches;

    /// Paints `other` on top, moved by `matrix` and with its alpha multiplied by `opacity`.
    void add(const Drawing& other, const Matrix& matrix = {}, double opacity = 1);
    /// The box around everything painted; empty for an empty drawing.
    [[nodiscard]] Rect bounds() const;
};

} // namespace q3::art
