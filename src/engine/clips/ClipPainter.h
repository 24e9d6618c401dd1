#pragma once

#include "engine/clips/ClipFile.h"

#include <cairo.h>

#include <memory>

namespace q3 {

class Bitmap;

/// Paints the leaves of a clip into a bitmap.
class ClipPainter {
public:
    explicit ClipPainter(Bitmap& bitmap);

    void paint(const clip::Shape& shape, const clip::Pose& pose);
    void paint(const clip::TextField& field, const std::string& text, const clip::Pose& pose);
    /// Throws when something could not be painted.
    void finish();

private:
    void setColor(clip::Argb color, double alpha);
    void addContour(const std::vector<Point>& contour, const Matrix& matrix);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mSurface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> mContext;
};

} // namespace q3
