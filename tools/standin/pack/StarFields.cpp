/*
 * Writes the vertex and index data for star skies. Both star fields run through putStars(), which
 * places the stars and writes position and texture coordinates, then calls back for the four
 * values that differ. The indices are written on their own and rely on the same corner order and
 * the same limit on the count.
 */
#include "pack/StarFields.h"

#include "manifest/Arithmetic.h"

#include <cmath>

namespace q3::standin {
namespace {

// Indices are 16 bits wide and a star takes four vertices, so 16384 stars use up the indices 0 to
// 65535.
constexpr int kMostStars = 65536 / 4;
// Top left, top right, bottom left, bottom right: putQuadIndices() counts on this order.
constexpr Point kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr double kDeepestShift = 400;

struct StarVertex {
    Point position;
    /// From the star's middle.
    Point offset;
    /// From 0 for the smallest star to 1 for the largest.
    double nearness;
    double chance;
};

/// Writes the four values that both fields share, and has `putRest` write the other four.
template <class PutRest>
void putStars(ByteWriter& out, const Node& node, const Images& images, PutRest putRest) {
    node.allow({"type image count rect size"});
    std::vector<Images::Location> pictures;
    for (const Node& name : node["image"].flattened()) {
        pictures.push_back(images.locate(name));
        // All stars are drawn from one texture, and the vertices have no room to name another
        // page.
        if (pictures.back().page != pictures.front().page)
            name.fail("'{}' did not land on the first star's texture: give all stars one size", name.text());
    }
    if (pictures.empty())
        node.fail("a star field needs an image");
    const Rect area = node["rect"].rect();
    const Point sizes = node.point("size", {4, 12});
    const int count = node["count"].integer(1, kMostStars);
    for (int star = 0; star < count; ++star) {
        const Rect& texture = pictures[star % pictures.size()].textureRect;
        // The fractions added to the star's number give position, size and chance a noise value
        // each, so that they do not follow one another.
        const Point middle{area.x + area.width * noise(star), area.y + area.height * noise(star + 0.25)};
        // Cubing makes small stars far more common: a noise of 0.5 becomes 0.125, which with the
        // default sizes of 4 and 12 gives a star 5 wide.
        const double nearness = std::pow(noise(star + 0.5), 3);
        for (const Point corner : kCorners) {
            const Point offset = (corner - Point{0.5, 0.5}) * std::lerp(sizes.x, sizes.y, nearness);
            const Point position = middle + offset;
            out.f32(position.x).f32(position.y);
            out.f32(texture.x + corner.x * texture.width).f32(texture.y + corner.y * texture.height);
            putRest(area, StarVertex{position, offset, nearness, noise(star + 0.75)});
        }
    }
}

} // namespace

void putFallingStars(ByteWriter& out, const Node& node, const Images& images) {
    putStars(out, node, images, [&](const Rect& area, const StarVertex& vertex) {
        // Both ends of the fall carry the corner's own offset, so the star keeps its shape on the
        // way down.
        out.f32(area.y + vertex.offset.y).f32(area.bottom() + vertex.offset.y);
        out.f32(vertex.chance).f32(std::lerp(0.3, 1.0, vertex.nearness));
    });
}

void putTwinklingStars(ByteWriter& out, const Node& node, const Images& images) {
    putStars(out, node, images, [&](const Rect&, const StarVertex& vertex) {
        out.f32(std::lerp(0.45, 0.7, vertex.nearness)).f32(0.3);
        // The phase is spread over a full turn. The largest star stays at depth 0, while the
        // smallest with a chance of 0.5 goes to -200.
        out.f32(2 * kPi * vertex.chance).f32(-kDeepestShift * (1 - vertex.nearness) * vertex.chance);
    });
}

void putQuadIndices(ByteWriter& out, const Node& node) {
    node.allow({"type count"});
    const int count = node["count"].integer(1, kMostStars);
    // Quad 1 gives 4, 5, 6 and 5, 7, 6: two triangles that share the edge between corners 1 and 2.
    for (int quad = 0; quad < count; ++quad)
        for (const int corner : {0, 1, 2, 1, 3, 2})
            out.u16(4 * quad + corner);
}

} // namespace q3::standin
