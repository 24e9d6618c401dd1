/*
 * Finds a shape by name in one combined table, works out its box from the options and runs the
 * shape's own draw function through a pen set up for scale, mirroring and shadow. `shapeSize` and
 * `drawShape` share `sizeOf`, so the size reported matches the size drawn. A caption is added
 * last, outside the mirrored pen, so its words stay readable.
 */
#include "art/Shapes.h"

#include "art/Names.h"
#include "art/shapes/Sketch.h"

#include <cmath>

namespace q3::art {
namespace {

constexpr double kCaptionSize = 17;

// A side at or below 0 counts as unset. With a natural size of 100 by 40, a width of 50 alone
// gives 50 by 20, and a height of 20 alone gives the same box.
Size sizeOf(const Shape& shape, const ShapeOptions& options) {
    const auto [width, height] = shape.natural;
    if (options.width > 0) {
        return {options.width, options.height > 0 ? options.height : options.width * height / width};
    }
    return options.height > 0 ? Size{options.height * width / height, options.height} : shape.natural;
}

// Depth grows with the root of the shorter side: 100 gives 2.8, and from 625 upwards it stays at
// 7.
double shadowDepth(Size size) {
    return std::clamp(std::sqrt(std::min(size.width, size.height)) * 0.28, 1.0, 7.0);
}

} // namespace

Drawing drawCaption(std::string_view words, Point foot, const Palette& palette) {
    const double width = labelWidth(words, kCaptionSize) + kCaptionSize;
    const Rect tag{foot.x - width / 2, foot.y - kCaptionSize * 0.4, width, kCaptionSize * 1.5};
    Pen pen({}, 2);
    pen.box(palette.paper, tag.x, tag.y, tag.width, tag.height, 7);
    pen.text(palette.ink, words, tag, kCaptionSize);
    return pen.finish();
}

const std::vector<Shape>& allShapes() {
    // Static, so references to its rows stay valid after the call; `drawShape` keeps one.
    static const std::vector<Shape> kShapes = [] {
        std::vector<Shape> shapes;
        for (const auto theme : {basicShapes(), skyShapes(), landShapes(), plantShapes(), buildingShapes(),
                                 thingShapes(), machineShapes(), folkShapes(), beastShapes(), critterShapes(),
                                 itemShapes(), interfaceShapes()}) {
            shapes.insert(shapes.end(), theme.begin(), theme.end());
        }
        return shapes;
    }();
    return kShapes;
}

std::vector<std::string_view> shapeNames() {
    return namesOf(allShapes());
}

Size shapeSize(std::string_view name, const ShapeOptions& options) {
    return sizeOf(rowNamed(allShapes(), name, "shape"), options);
}

Drawing drawShape(std::string_view name, const Palette& palette, const ShapeOptions& options) {
    const Shape& shape = rowNamed(allShapes(), name, "shape");
    const Size size = sizeOf(shape, options);
    // A stretched shape draws at its natural size and the matrix scales it; others get the real
    // size and a scale of 1.
    const Size drawn = shape.sizing == Stretched ? shape.natural : size;
    Matrix matrix = Matrix::scaling(size.width / drawn.width, size.height / drawn.height);
    if (options.flip) {
        // Maps x to width - x, keeping the mirrored shape inside the same box: with a width of 40,
        // 10 becomes 30.
        matrix = matrix.then({-1, 0, 0, 1, size.width, 0});
    }
    const Pen pen(matrix, options.shadow && shape.sizing != Flat ? shadowDepth(size) : 0);
    // The remainder of a negative number is negative in C++, so it is shifted first: variant -1 of
    // 3 forms gives 2.
    const int form = (options.variant % shape.forms + shape.forms) % shape.forms;
    Sketch sketch(pen, palette, options, drawn, form, Dice(name, options.variant));
    shape.draw(sketch);

    Drawing drawing = sketch.finish();
    if (!options.caption.empty()) {
        // Shapes with points ignore the box, so the caption goes below what was really drawn.
        const Rect box = options.points.empty() ? Rect{0, 0, size.width, size.height} : drawing.bounds();
        drawing.add(drawCaption(options.caption, {box.center().x, box.bottom()}, palette));
    }
    return drawing;
}

} // namespace q3::art
