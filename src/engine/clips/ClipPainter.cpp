/*
 * Draws shapes and text fields through Cairo straight into a bitmap's pixels. Each `paint` builds
 * a path, sets the colour and fills it, leaving the context's path empty for the next. Cairo keeps
 * an error in the context and ignores later drawing, so the `paint` methods check nothing and
 * `finish` reports for all of them. The bitmap must outlive the painter, as the surface only
 * borrows its memory.
 */
#include "engine/clips/ClipPainter.h"

#include "engine/core/Error.h"
#include "platform/image/Bitmap.h"

#include <algorithm>

namespace q3 {

namespace {

/// Far outside any bitmap, and well inside the range of Cairo's fixed-point numbers.
constexpr double kFarthest = 100'000;

// The rows must lie without gaps, four bytes to a pixel, because the stride is given as width
// times 4.
cairo_surface_t* surfaceOver(Bitmap& bitmap) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels().data()),
                                               CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                               bitmap.width() * 4);
}

using Path = std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)>;

/// Letters become outlines at the field's own size, so no pose can ask the font for a size it cannot give.
Path outlineOf(cairo_t* context, const clip::TextField& field, const std::string& text) {
    cairo_select_font_face(context, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, field.size);
    cairo_font_extents_t font;
    cairo_font_extents(context, &font);
    cairo_text_extents_t line;
    cairo_text_extents(context, text.c_str(), &line);
    const Point center = field.box.center();
    cairo_move_to(context, center.x - line.x_advance / 2, center.y + (font.ascent - font.descent) / 2);
    cairo_text_path(context, text.c_str());
    Path outline(cairo_copy_path(context), cairo_path_destroy);
    // Copying leaves the path in the context, where it would become part of the clip rectangle.
    cairo_new_path(context);
    return outline;
}

} // namespace

ClipPainter::ClipPainter(Bitmap& bitmap)
    : mSurface(surfaceOver(bitmap), cairo_surface_destroy),
      mContext(cairo_create(mSurface.get()), cairo_destroy) {}

void ClipPainter::paint(const clip::Shape& shape, const clip::Pose& pose) {
    // All contours of a fill go into one path before it is filled; only so can an inner one cut a
    // hole by its winding.
    for (const clip::Fill& fill : shape.fills) {
        for (const auto& contour : fill.contours)
            addContour(contour, pose.matrix);
        setColor(fill.color, pose.alpha);
        cairo_fill(mContext.get());
    }
}

void ClipPainter::paint(const clip::TextField& field, const std::string& text, const clip::Pose& pose) {
    const Matrix& m = pose.matrix;
    // A matrix without an inverse would put the context into an error state and stop all later
    // painting.
    if (text.empty() || !m.invertible())
        return;
    cairo_t* context = mContext.get();
    const Path letters = outlineOf(context, field, text);
    cairo_save(context);
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    // The outline was copied before this matrix was set, so appending it below places and scales
    // the letters.
    cairo_set_matrix(context, &matrix);
    cairo_rectangle(context, field.box.x, field.box.y, field.box.width, field.box.height);
    // Limits the letters to the box and empties the path; the restore lifts the limit again.
    cairo_clip(context);
    cairo_append_path(context, letters.get());
    setColor(field.color, pose.alpha);
    cairo_fill(context);
    cairo_restore(context);
}

void ClipPainter::finish() {
    cairo_surface_flush(mSurface.get());
    if (const cairo_status_t status = cairo_status(mContext.get()); status != CAIRO_STATUS_SUCCESS)
        fail("A vector clip cannot be drawn: {}", cairo_status_to_string(status));
}

void ClipPainter::setColor(clip::Argb color, double alpha) {
    // For 0x80FF0000, `level(24)` is 128 / 255, about 0.5, and `level(16)` is 1.
    const auto level = [color](int shift) { return (color >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgba(mContext.get(), level(16), level(8), level(0), level(24) * alpha);
}

// The points are mapped here because Cairo refuses a matrix that scales to nothing.
void ClipPainter::addContour(const std::vector<Point>& contour, const Matrix& matrix) {
    // Without this, a line would run from the last contour's end to this one's first point.
    cairo_new_sub_path(mContext.get());
    for (const Point point : contour) {
        const Point mapped = matrix.apply(point);
        cairo_line_to(mContext.get(), std::clamp(mapped.x, -kFarthest, kFarthest),
                      std::clamp(mapped.y, -kFarthest, kFarthest));
    }
}

} // namespace q3
