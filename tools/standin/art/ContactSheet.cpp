/*
 * Draws every form of every shape into one PNG, as a grid of square cells with the name at the
 * foot of each. One count runs on through all shapes and decides the cell.
 */
#include "art/Raster.h"
#include "art/shapes/Sketch.h"

#include <fmt/core.h>

#include <algorithm>

namespace q3::art {
namespace {

constexpr int kColumns = 16;
constexpr int kCell = 124;
constexpr double kRoom = 94;

Drawing drawCell(const Shape& shape, int form, const Palette& palette) {
    // Fits the longer side to `kRoom`, up or down. A shape of 200 by 100 gets the scale 0.47,
    // becomes 94 by 47 and lands at {15, 29.5}.
    const double scale = kRoom / std::max(shape.natural.width, shape.natural.height);
    const Point corner{(kCell - shape.natural.width * scale) / 2,
                       6 + (kRoom - shape.natural.height * scale) / 2};
    Drawing cell;
    cell.add(drawShape(shape.name, palette, {.variant = form, .text = "Text"}),
             {scale, 0, 0, scale, corner.x, corner.y});
    const std::string name = form > 0 ? fmt::format("{} {}", shape.name, form) : std::string(shape.name);
    // The name's box starts at 104, below the 100 where the shape's room ends.
    cell.patches.push_back({letter(name, {0, kCell - 20, kCell, 18}, 13, Setting::Label), kInk});
    return cell;
}

} // namespace

void writeContactSheet(const Palette& palette, const std::string& path) {
    Drawing cells;
    int count = 0;
    for (const Shape& shape : allShapes()) {
        for (int form = 0; form < shape.forms; ++form, ++count) {
            const int row = count / kColumns;
            cells.add(drawCell(shape, form, palette),
                      Matrix::translation(count % kColumns * kCell, row * kCell));
        }
    }
    const int width = kColumns * kCell;
    // Rounds up to whole rows: 17 forms take two rows, and so do 32.
    const int height = (count + kColumns - 1) / kColumns * kCell;
    Pen backdrop({}, 0);
    backdrop.box(Colour::hex(0xb4c3c6), 0, 0, width, height);
    Drawing sheet = backdrop.finish();
    sheet.add(cells);
    writePng(sheet, width, height, path);
}

} // namespace q3::art
