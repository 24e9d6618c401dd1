/*
 * Draws particles as quads from a mesh that is built once, with everything that moves sent as
 * uniforms. A subclass calls `place` to write a particle's record, and `render` sends the records
 * in batches together with the matching stretch of the mesh. The batch size, the slot stored in
 * each vertex and the length of the shader's `records` array depend on one another and must change
 * together.
 */
#include "effects/emitters/BatchEmitter.h"

#include "effects/Blends.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace q3 {
namespace {

constexpr VertexLayout kLayout{{2, 2, 1}};
// Each particle takes two vec3, so 15 of them fill the 30 entries of `records`.
constexpr std::size_t kBatchSize = 15;
constexpr std::size_t kFloatsPerRecord = 6;

// The particle's alpha scales all four channels, as a premultiplied colour needs, while
// `brightness` scales only the colour: alpha 0.5 with brightness 0.4 gives 0.2 for the colour and
// 0.5 for coverage.
constexpr Program kProgram{"SmokeBatch",
                           {R"(
layout(location = 0) in vec2 corner;
layout(location = 1) in vec2 texel;
layout(location = 2) in float slot;
uniform vec3 records[30]; // for each particle (x, y, rotation) and (scale, alpha, unused)
uniform float brightness;
out vec2 uv;
out vec4 color;
void main() {
    vec3 place = records[2 * int(slot)];
    vec3 look = records[2 * int(slot) + 1];
    float c = cos(place.z);
    float s = sin(place.z);
    gl_Position = project(place.xy + look.x * (mat2(c, s, -s, c) * corner));
    uv = texel;
    color = look.y * vec4(vec3(brightness), 1.0);
})",
                            R"(
in vec2 uv;
in vec4 color;
void main() { result = shade(texture(image, uv) * color); })"}};

// Corners lie around the quad's centre, so the shader scales and turns it in place. The slot
// starts over with each batch: particle 17 gets slot 2 and is drawn in the second one.
Ref<Mesh> makeQuads(std::span<const Ref<Texture>> textures) {
    std::vector<float> vertices;
    for (std::size_t particle = 0; particle < textures.size(); ++particle) {
        const Texture& texture = *textures[particle];
        const Rect& uv = texture.uv();
        for (const auto [x, y] : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}})
            vertices.insert(vertices.end(), {float((x - 0.5) * texture.width()),
                                             float((y - 0.5) * texture.height()), float(uv.x + x * uv.width),
                                             float(uv.y + y * uv.height), float(particle % kBatchSize)});
    }
    auto mesh = make<Mesh>(kLayout);
    mesh->setVertices(vertices);
    mesh->setQuadIndices(textures.size());
    return mesh;
}

} // namespace

// The first texture can stand for all, since they share an atlas. Records start as zeros, and a
// scale of 0 shrinks a quad to nothing.
BatchEmitter::BatchEmitter(std::span<const Ref<Texture>> textures)
    : mAtlas(textures.empty() ? nullptr : textures.front()), mMesh(makeQuads(textures)),
      mRecords(textures.size() * kFloatsPerRecord) {}

void BatchEmitter::place(std::size_t particle, Point position, double scale, double rotation, double alpha) {
    // Writes five of the six floats; the last only pads the second vec3.
    std::ranges::copy(
        std::array{float(position.x), float(position.y), float(rotation), float(scale), float(alpha)},
        &mRecords[particle * kFloatsPerRecord]);
    // Everything below the highest placed particle is drawn. One that was skipped still has its
    // zero record and stays invisible.
    mPlaced = std::max(mPlaced, particle + 1);
}

void BatchEmitter::render(Renderer& renderer) {
    const std::array brightness{float(renderer.alpha())};
    // With 20 particles placed, the second round has `first` 15 and `count` 5: it starts at index
    // 90 and draws 10 triangles.
    for (std::size_t first = 0; first < mPlaced; first += kBatchSize) {
        const std::size_t count = std::min(kBatchSize, mPlaced - first);
        const auto records = std::span(mRecords).subspan(first * kFloatsPerRecord, count * kFloatsPerRecord);
        const std::array uniforms{Uniform{"records", records}, Uniform{"brightness", brightness}};
        renderer.drawMesh({.program = kProgram,
                           .mesh = *mMesh,
                           .firstIndex = 6 * first,
                           .triangles = 2 * count,
                           .texture = mAtlas.get(),
                           .smoothing = Smoothing::Nearest,
                           .blend = kPremultipliedAlpha,
                           .uniforms = uniforms});
    }
}

void BatchEmitter::dispose() {
    // With no particles left the loop in `render` does not run, so the released mesh is not
    // touched.
    mPlaced = 0;
    mMesh = nullptr;
    Emitter::dispose();
}

} // namespace q3
