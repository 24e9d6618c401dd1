/*
 * Draws shapes as patches of coloured outlines, stacked in layers that can cast shadows. Most
 * shapes are built in local coordinates and end in `add`, which maps them by the current matrix,
 * cuts them to the current window and puts them on the current layer. Opaque shapes also join the
 * layer's silhouette, from which `lift` makes the shadow before it moves the layer to the finished
 * drawing. `finish` lifts the last layer, so it has to come after all drawing.
 */
#include "art/Pen.h"

#include "art/Outline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace q3::art {
namespace {

// Laid down twice by `lift`; where both copies overlap they cover 1 - 0.87 * 0.87, about 0.24.
constexpr Colour kShadow = Colour::hex(0x1c1028).faded(0.13);

Contour reversed(Contour contour) {
    std::ranges::reverse(contour);
    return contour;
}

} // namespace

void Pen::fill(Colour colour, std::string_view path) {
    add(colour, parsePath(path, zoom()));
}

void Pen::stroke(Colour colour, double width, std::string_view path) {
    std::vector<Contour> contours = parsePath(path, zoom());
    for (Contour& contour : contours) {
        contour = strokeOutline(contour, width, zoom());
    }
    add(colour, std::move(contours));
}

void Pen::stroke(Colour colour, double width, const Contour& course) {
    fill(colour, strokeOutline(course, width, zoom()));
}

void Pen::oval(Colour colour, double x, double y, double rx, double ry, double angle) {
    // Drawn about the origin, so that the angle turns the oval about its own centre.
    at(x, y, 1, angle, [&] { fill(colour, ovalOutline({}, rx, ry, zoom())); });
}

void Pen::box(Colour colour, double x, double y, double width, double height, double radius) {
    fill(colour, boxOutline({x, y, width, height}, radius, zoom()));
}

void Pen::ring(Colour colour, double x, double y, double rx, double ry, double band) {
    // A band wider than the smaller radius would make the hole's radius negative.
    band = std::min({band, rx, ry});
    add(colour,
        {ovalOutline({x, y}, rx, ry, zoom()), reversed(ovalOutline({x, y}, rx - band, ry - band, zoom()))});
}

void Pen::frame(Colour colour, const Rect& box, double radius, double band) {
    const Rect hole{box.x + band, box.y + band, box.width - 2 * band, box.height - 2 * band};
    // Taking the band off the radius keeps both corners about the same centre: radius 5 and band 2
    // leave 3 inside. `boxOutline` raises a negative result to 0.
    add(colour, {boxOutline(box, radius, zoom()), reversed(boxOutline(hole, radius - band, zoom()))});
}

void Pen::limb(Colour colour, Point from, double fromRadius, Point to, double toRadius) {
    fill(colour, limbOutline(from, fromRadius, to, toRadius, zoom()));
}

void Pen::leaf(Colour colour, Point from, Point to, double width) {
    const Point along = to - from;
    // The path below runs from 0 to 1 along the leaf. Its control points at -1 and 1 pull the
    // sides out to -0.5 and 0.5, so the leaf is `width` across at its widest.
    const Point across = Point{-along.y, along.x} * (width / std::max(along.length(), 1e-9));
    transformed({along.x, along.y, across.x, across.y, from.x, from.y},
                [&] { fill(colour, "M0 0 Q0.4 -1 1 0 Q0.4 1 0 0"); });
}

void Pen::star(Colour colour, double x, double y, double radius, double innerRadius, int points) {
    Contour contour;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts straight up and alternates the radii: 5 points make 10 corners, 36 degrees apart.
        contour.push_back(Point{x, y} + polar(kPi * i / points - kPi / 2, i % 2 ? innerRadius : radius));
    }
    fill(colour, contour);
}

void Pen::dots(Colour colour, std::initializer_list<double> discs) {
    std::vector<Contour> contours;
    // Takes three numbers at a time; a remainder of one or two is ignored. The discs share one
    // patch, so translucent ones don't darken where they overlap.
    for (const double* disc = discs.begin(); discs.end() - disc >= 3; disc += 3) {
        contours.push_back(ovalOutline({disc[0], disc[1]}, disc[2], disc[2], zoom()));
    }
    add(colour, std::move(contours));
}

void Pen::glow(Colour colour, double x, double y, double radius) {
    // Stacks discs from the full radius inwards, each raising the opacity of what lies inside it.
    const int steps = std::clamp(static_cast<int>(radius * zoom() / 3), 8, 32);
    double covered = 0;
    for (int i = 1; i <= steps; ++i) {
        const double depth = std::sin(kPi / 2 * i / (steps + 1));
        const double wanted = colour.a * depth * depth * depth;
        // Fainter discs would round to nothing, or to grey, in eight bits.
        if (const double alpha = (wanted - covered) / (1 - covered); alpha > 0.012) {
            disc({colour.r, colour.g, colour.b, alpha}, x, y, radius * (steps + 1 - i) / steps);
            covered = wanted;
        }
    }
}

void Pen::eye(double x, double y, double radius) {
    disc(kWhite, x, y, radius);
    disc(kInk, x - radius * 0.25, y, radius * 0.6);
    disc(kWhite, x - radius * 0.42, y - radius * 0.25, radius * 0.18);
}

void Pen::text(Colour colour, std::string_view words, const Rect& box, double size, Setting setting) {
    // The matrix moves the box but `size` goes through unscaled. Words bypass `add`, so the window
    // doesn't cut them and they cast no shadow.
    mLayer.patches.push_back({letter(words, mMatrix.apply(box), size, setting), colour});
}

void Pen::lift() {
    if (mShadowDepth > 0 && !mSilhouette.contours.empty()) {
        mSilhouette.colour = kShadow;
        const Drawing shadow{{mSilhouette}};
        // Shadows go in before the layer, to lie under it and over earlier ones. A depth of 10
        // shifts the copies by (6, 10) and (3, 5), in finished units whatever the current matrix.
        for (const double depth : {mShadowDepth, mShadowDepth / 2}) {
            mDone.add(shadow, Matrix::translation(depth * 0.6, depth));
        }
    }
    mDone.add(std::exchange(mLayer, {}));
    mSilhouette = {};
}

void Pen::at(double x, double y, double scale, double angle, const std::function<void()>& draw) {
    transformed(
        Matrix::scaling(scale, scale).then(Matrix::rotation(degrees(angle))).then(Matrix::translation(x, y)),
        draw);
}

void Pen::transformed(const Matrix& matrix, const std::function<void()>& draw) {
    // The new matrix applies first and the outer one after it, so nested calls build on one
    // another.
    const Matrix outer = std::exchange(mMatrix, matrix.then(mMatrix));
    draw();
    mMatrix = outer;
}

void Pen::within(double x, double y, double rx, double ry, const std::function<void()>& draw) {
    Contour window = ovalOutline({x, y}, rx, ry, zoom());
    for (Point& point : window) {
        point = mMatrix.apply(point);
    }
    // The window is kept in finished coordinates, as `add` cuts after mapping. A mirroring matrix
    // turns the oval anticlockwise, and `clipped` needs it clockwise. A nested call replaces the
    // outer window until `draw` returns.
    const Contour outer = std::exchange(mWindow, signedArea(window) < 0 ? reversed(window) : window);
    draw();
    mWindow = outer;
}

double Pen::zoom() const {
    // The longer of the two mapped unit axes, so a stretched shape is cut finely enough for its
    // larger direction.
    return std::max(std::hypot(mMatrix.a, mMatrix.b), std::hypot(mMatrix.c, mMatrix.d));
}

Drawing Pen::finish() {
    lift();
    // Shapes that fell wholly outside a window leave patches without contours.
    std::erase_if(mDone.patches, [](const Patch& patch) { return patch.contours.empty(); });
    return std::exchange(mDone, {});
}

void Pen::add(Colour colour, std::vector<Contour> contours) {
    double area = 0;
    for (Contour& contour : contours) {
        for (Point& point : contour) {
            point = mMatrix.apply(point);
        }
        contour = clipped(std::move(contour), mWindow);
        // Holes count as negative, so an area of 100 with a hole of 20 gives 80. A negative sum
        // means the whole piece is reversed; turning all its contours keeps the holes open.
        area += signedArea(contour);
    }
    std::erase_if(contours, [](const Contour& contour) { return contour.size() < 3; });
    // With every piece running clockwise, their contours together fill the layer's silhouette.
    if (area < 0) {
        std::ranges::for_each(contours, std::ranges::reverse);
    }
    if (colour.a == 1 && mWindow.empty()) {
        mSilhouette.contours.insert(mSilhouette.contours.end(), contours.begin(), contours.end());
    }
    mLayer.patches.push_back({std::move(contours), colour});
}

} // namespace q3::art
