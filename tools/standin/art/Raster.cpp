/*
 * Paints drawings with Cairo, either into plain pixels or into a PNG file. Both ways share
 * `paint`, which fills the patches in order, so later ones cover earlier ones.
 */
#include "art/Raster.h"

#include "art/Cairo.h"
#include "engine/core/Error.h"

#include <cstring>

namespace q3::art {
namespace {

Cairo paint(const Drawing& drawing, int width, int height, const Matrix& matrix) {
    Cairo picture(width, height);
    cairo_t* context = picture.context();
    for (const auto& [contours, colour] : drawing.patches) {
        for (const Contour& contour : contours) {
            // Starts a separate outline, so no line joins it to the last. Filling closes the
            // outlines, and Cairo's default winding rule keeps holes that run the other way open.
            cairo_new_sub_path(context);
            for (const Point point : contour) {
                const Point placed = matrix.apply(point);
                cairo_line_to(context, placed.x, placed.y);
            }
        }
        cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a);
        cairo_fill(context);
    }
    // A Cairo context keeps its first error and ignores later calls, so one check at the end is
    // enough.
    if (const cairo_status_t status = cairo_status(context)) {
        fail("cannot paint a picture of {}x{}: {}", width, height, cairo_status_to_string(status));
    }
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(picture.surface());
    return picture;
}

} // namespace

Raster rasterise(const Drawing& drawing, int width, int height, const Matrix& matrix) {
    const Cairo picture = paint(drawing, width, height, matrix);
    Raster raster{width, height, Bytes(std::size_t{4} * width * height)};
    // Rows of four-byte pixels have no padding.
    const unsigned char* source = cairo_image_surface_get_data(picture.surface());
    for (std::size_t at = 0; at < raster.rgba.size(); at += 4) {
        std::uint32_t argb = 0;
        // Cairo stores a pixel as one integer in the machine's byte order, so the channels are
        // taken out by shifts and not by byte position.
        std::memcpy(&argb, source + at, 4);
        const std::uint32_t alpha = argb >> 24;
        // A clear pixel has no colour to recover, and the division below would be by 0.
        if (alpha == 0) {
            continue;
        }
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t value = argb >> (16 - 8 * channel) & 255;
            // Undoes Cairo's multiplication by alpha, rounding to nearest: 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128.
            raster.rgba[at + channel] = static_cast<std::uint8_t>((value * 255 + alpha / 2) / alpha);
        }
        raster.rgba[at + 3] = static_cast<std::uint8_t>(alpha);
    }
    return raster;
}

void writePng(const Drawing& drawing, int width, int height, const std::string& path) {
    // The empty matrix argument draws in the drawing's own units. Cairo's PNG writer undoes the
    // alpha multiplication itself.
    const Cairo picture = paint(drawing, width, height, {});
    if (const cairo_status_t status = cairo_surface_write_to_png(picture.surface(), path.c_str())) {
        fail("cannot write {}: {}", path, cairo_status_to_string(status));
    }
}

} // namespace q3::art
