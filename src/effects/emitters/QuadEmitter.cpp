/*
 * Collects the particles of one step as loose corner vertices on the CPU and hands them to the GPU
 * in a single draw. A subclass empties the list with `clearQuads` and calls `addQuad` for each
 * particle it wants seen; `render` then uploads whatever the last step left, so repeated draws
 * between two steps show the same picture. One atlas is bound for the whole draw, which is why the
 * pictures must share it.
 */
#include "effects/emitters/QuadEmitter.h"

#include "effects/Blends.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace q3 {
namespace {

constexpr VertexLayout kLayout{{2, 2, 1}};
// `addCorner` appends five floats for each of four corners, 20 a quad. `liveCount` divides by
// this, so layout and corners must change together.
constexpr std::size_t kFloatsPerQuad = 4 * kLayout.floats();

constexpr Program kProgram{"Smoke",
                           {R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in float alpha;
uniform vec3 tint;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = project(position);
    uv = texel;
    color = vec4(tint, alpha);
})",
                            R"(
in vec2 uv;
in vec4 color;
void main() { result = shade(texture(image, uv) * color); })"}};

/// Particles grow by whole units to each side.
double halfOf(double size) {
    // A size of 37 gives 18, so the quad is 36 wide; the corners stay at whole distances from the
    // centre.
    return std::floor(std::trunc(size) / 2);
}

} // namespace

QuadEmitter::QuadEmitter(std::size_t capacity, const Ref<Texture>& texture, const Rgb& tint)
    : mAtlas(*texture), mTint(tint), mVertices(capacity * kFloatsPerQuad),
      mMesh(make<Mesh>(kLayout, MeshUsage::Dynamic)) {
    // Filled to the brim once, neither buffer has to grow later.
    mMesh->setVertices(mVertices);
    mMesh->setQuadIndices(capacity);
    // Clearing a vector keeps its capacity, so up to `capacity` quads are added without
    // reallocation.
    clearQuads();
}

std::size_t QuadEmitter::liveCount() const {
    return mVertices.size() / kFloatsPerQuad;
}

void QuadEmitter::addQuad(const Texture& texture, const Puff& puff) {
    const Point heading{std::cos(puff.rotation), std::sin(puff.rotation)};
    const Point across = heading * halfOf(texture.width() * puff.scale);
    // The heading turned by a quarter: at rotation 0, `across` points along x and `down` along y.
    const Point down = Point{-heading.y, heading.x} * halfOf(texture.height() * puff.scale);
    const auto addCorner = [&](Point offset, double u, double v) {
        const Point corner = puff.position + offset;
        mVertices.insert(mVertices.end(),
                         {float(corner.x), float(corner.y), float(u), float(v), float(puff.alpha)});
    };
    const Rect& uv = texture.uv();
    // Top left, top right, bottom left, bottom right: the order that `makeUnitSquare` also uses
    // with `setQuadIndices`.
    addCorner(Point{} - across - down, uv.x, uv.y);
    addCorner(across - down, uv.right(), uv.y);
    addCorner(down - across, uv.x, uv.bottom());
    addCorner(across + down, uv.right(), uv.bottom());
}

void QuadEmitter::render(Renderer& renderer) {
    // This also covers a draw after `dispose`, which empties the list before it drops the mesh.
    if (mVertices.empty())
        return;
    mMesh->setVertices(mVertices);
    const Uniform tint{"tint", mTint};
    renderer.drawMesh({.program = kProgram,
                       .mesh = *mMesh,
                       .triangles = 2 * liveCount(),
                       .texture = mAtlas.get(),
                       .smoothing = Smoothing::Nearest,
                       .blend = kPremultipliedAlpha,
                       .uniforms = {&tint, 1}});
}

void QuadEmitter::dispose() {
    clearQuads();
    mMesh = nullptr;
    Emitter::dispose();
}

} // namespace q3
