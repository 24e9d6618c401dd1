/*
 * Builds a Picture from a manifest node: a shape, then painted ground and layers, then a caption,
 * merged into one drawing. The order matters, because a node without a size takes its box from
 * what has been drawn so far, and the extent is measured once the caption is in. Layers are
 * pictures themselves, so readPicture and addLayers call each other down the tree and hand on the
 * palette and the shared Ground.
 */
#include "model/Picture.h"

#include "art/Shapes.h"
#include "manifest/Manifest.h"
#include "model/Ground.h"
#include "model/Movement.h"

#include <algorithm>
#include <cmath>

namespace q3::standin {
namespace {

constexpr int kMostVariants = 1'000'000;

Matrix moveTo(Point place) {
    return Matrix::translation(place.x, place.y);
}

// Rounds outwards, so that a partly covered pixel still counts: x 0.5 with width 10 becomes 0 to
// 11. Each side is at least 1, even for an empty rectangle.
Rect wholePixels(const Rect& rect) {
    const double left = std::floor(rect.x);
    const double top = std::floor(rect.y);
    return {left, top, std::max(std::ceil(rect.right()) - left, 1.0),
            std::max(std::ceil(rect.bottom()) - top, 1.0)};
}

// An empty name means that no shape is drawn. A caption gets a rectangle behind it unless the node
// has layers or ground, and a `shape` key overrides these defaults.
std::string shapeOf(const Node& node) {
    if (node.find("text"))
        return node.text("shape", "text");
    return node.text("shape", node.find("caption") && !node.hasAny("layers ground") ? "rect" : "");
}

art::ShapeOptions readOptions(const Node& node, const art::Palette& palette) {
    art::ShapeOptions options;
    const Point size = node.point("size", {});
    const Rect box = node.find("rect") ? node["rect"].rect() : Rect{0, 0, size.x, size.y};
    if (box.width < 0 || box.height < 0)
        node.fail("a picture's size cannot be negative");
    options.width = box.width;
    options.height = box.height;
    if (const Node* colour = node.find("colour"))
        options.colour = readColour(*colour, palette);
    if (const Node* trim = node.find("trim"))
        options.trim = readColour(*trim, palette);
    options.variant = node.integer("variant", 0, -kMostVariants, kMostVariants);
    options.flip = node.flag("flip", false);
    options.shadow = node.flag("shadow", true);
    options.text = node.text("text", "");
    options.textSize = node.number("text-size", 0);
    if (const Node* points = node.find("points"))
        options.points = points->points();
    options.thickness = node.number("thickness", 0);
    return options;
}

// `rect` comes before `foot`, and `foot` before `centre`. A 40 x 60 picture with its foot at (100,
// 200) has its corner at (80, 140).
Point cornerOf(const Node& node, art::Size size) {
    if (const Node* rect = node.find("rect"))
        return {rect->rect().x, rect->rect().y};
    if (const Node* foot = node.find("foot"))
        return foot->point() - Point{size.width / 2, size.height};
    if (const Node* centre = node.find("centre"))
        return centre->point() - Point{size.width / 2, size.height / 2};
    return {};
}

/// Shrinks and lifts a caption until it lies within the box.
Matrix fitted(const Rect& caption, const Rect& box) {
    // A 200 x 20 caption in a 100 x 50 box is halved, since min(1, 0.5, 2.5) is 0.5; the 1 keeps
    // small captions from growing. The bottom centres then meet.
    const double scale = std::min({1.0, box.width / caption.width, box.height / caption.height});
    return moveTo({-caption.center().x, -caption.bottom()})
        .then(Matrix::scaling(scale, scale))
        .then(moveTo({box.center().x, box.bottom()}));
}

void addLayers(Picture& picture, const Node& node, const art::Palette& palette, Ground& ground) {
    const Matrix inward = moveTo({-picture.box.x, -picture.box.y});
    if (const Node* which = node.find("ground")) {
        const art::Colour colour = node.find("colour") ? readColour(node["colour"], palette) : palette.ground;
        picture.drawing.add(ground.paint(*which, colour, palette), inward);
    }
    for (const Node& item : node.list("layers")) {
        item.allow({kPictureKeys, kLookKeys, kStillKeys});
        const Picture layer = readPicture(item, palette, ground, Overhang::Keep);
        const Pose pose = readPoses(item, {}).front();
        // A layer's drawing starts at its own corner, so it first moves to its box, is then posed
        // about its pivot and at last shifted to this picture's corner.
        const Matrix placed =
            moveTo({layer.box.x, layer.box.y}).then(pose.matrix(item.point("pivot", layer.pivot)));
        picture.drawing.add(layer.drawing, placed.then(inward), pose.alpha);
    }
}

} // namespace

art::Colour readColour(const Node& node, const art::Palette& palette) {
    const std::string& name = node.text();
    return node.blame([&] { return palette.colour(name); });
}

Picture readPicture(const Node& node, const art::Palette& inherited, Ground& ground, Overhang overhang) {
    const art::Palette& palette = paletteOf(node, inherited);
    const std::string shape = shapeOf(node);
    const Node& blamed = node.find("shape") ? node["shape"] : node;
    art::ShapeOptions options = readOptions(node, palette);
    const art::Size size = shape.empty() || !options.points.empty()
                               ? art::Size{options.width, options.height}
                               : blamed.blame([&] { return art::shapeSize(shape, options); });
    const Point corner = cornerOf(node, size);
    // Points come in the owner's coordinates, but the drawing is measured from the corner.
    for (Point& point : options.points)
        point = point - corner;

    Picture picture{.box = {corner.x, corner.y, size.width, size.height}};
    if (!shape.empty())
        picture.drawing = blamed.blame([&] { return art::drawShape(shape, palette, options); });
    addLayers(picture, node, palette, ground);

    const bool sized = !picture.box.empty();
    // Measured before the caption is added, which would otherwise widen the box of a picture
    // without a size.
    const Rect body = sized ? Rect{0, 0, size.width, size.height} : picture.drawing.bounds();
    if (!sized)
        picture.box = {corner.x, corner.y, std::max(body.right(), 1.0), std::max(body.bottom(), 1.0)};
    const Point foot{body.center().x, body.bottom()};
    picture.pivot = corner + (node.find("foot") ? foot : body.center());
    if (const Node* words = node.find("caption")) {
        const art::Drawing caption = art::drawCaption(words->text(), foot, palette);
        picture.drawing.add(caption, overhang == Overhang::Cut ? fitted(caption.bounds(), body) : Matrix{});
    }
    // A cut picture keeps to its box, while a kept one grows to hold whatever hangs over.
    picture.extent = overhang == Overhang::Cut ? wholePixels({0, 0, picture.box.width, picture.box.height})
                                               : wholePixels(body.united(picture.drawing.bounds()));
    return picture;
}

} // namespace q3::standin
