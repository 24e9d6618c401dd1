#pragma once

#include "art/Drawing.h"
#include "platform/Bytes.h"

#include <string>

namespace q3::art {

/// Rows from the top, four bytes a pixel (red, green, blue, alpha); alpha is not multiplied in.
struct Raster {
    int width = 0;
    int height = 0;
    Bytes rgba;
};

/// Paints the drawing, moved by `matrix`, on a transparent picture. Safe to call from several threads.
Raster rasterise(const Drawing& drawing, int width, int height, const Matrix& matrix = {});

/// The same, into a PNG file.
void writePng(const Drawing& drawing, int width, int height, const std::string& path);

} // namespace q3::art
