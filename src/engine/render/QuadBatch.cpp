/*
 * Collects quads in a CPU array and sends a run of them as one draw. `add` appends four vertices
 * per quad and flushes first when the new quad cannot join the run; `flush` copies the used part
 * into the mesh, picks a program by texture and filter, and draws. Pending quads reach the GPU
 * only on a flush, so the owner must flush before it draws by other means or changes the target.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/ProgramRegistry.h"
#include "engine/render/TextureStorage.h"

namespace q3 {
namespace {

// Four corners of eight floats: position 2, texture position 2, colour 4. This has to match the
// mesh layout and the attributes below.
constexpr std::size_t kFloatsPerQuad = 32;
/// Twice the longest run of one style that a scene draws (61 quads), so that no frame has to make room.
constexpr std::size_t kRoomForQuads = 128;

constexpr std::string_view kVertexStage = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePosition;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out vec4 tint;
flat out vec4 premultipliedTint;
void main() {
    gl_Position = project(position);
    uv = texturePosition;
    tint = color;
    premultipliedTint = vec4(color.rgb * color.a, color.a);
})";

// Each case has a program of its own, since a software rasteriser pays for every instruction on every pixel.
constexpr Program kPlain{"Quad", {kVertexStage, R"(
flat in vec4 tint;
void main() { result = shade(vec4(tint.rgb, 1.0)) * tint.a; })"}};

// Texel and tint are both premultiplied, so their plain product is too: a red texel (0.5, 0, 0,
// 0.5) under white at alpha 0.5 gives (0.25, 0, 0, 0.25).
constexpr Program kPremultiplied{"Image", {kVertexStage, R"(
in vec2 uv;
flat in vec4 premultipliedTint;
void main() { result = texture(image, uv) * premultipliedTint; })"}};

constexpr Program kStraight{"StraightImage", {kVertexStage, R"(
in vec2 uv;
flat in vec4 premultipliedTint;
void main() {
    vec4 texel = texture(image, uv);
    result = vec4(texel.rgb * texel.a, texel.a) * premultipliedTint;
})"}};

// The filter works on straight colour, so alpha is divided out first; the lower bound keeps a
// transparent texel from dividing by zero.
constexpr Program kFilteredPremultiplied{"FilteredImage", {kVertexStage, R"(
in vec2 uv;
flat in vec4 tint;
void main() {
    vec4 texel = texture(image, uv);
    result = shade(vec4(texel.rgb / max(texel.a, 1e-4) * tint.rgb, texel.a)) * tint.a;
})"}};

constexpr Program kFilteredStraight{"FilteredStraightImage", {kVertexStage, R"(
in vec2 uv;
flat in vec4 tint;
void main() { result = shade(texture(image, uv) * vec4(tint.rgb, 1.0)) * tint.a; })"}};

const Program& programFor(const TextureStorage* texture, const QuadBatch::Style& style) {
    if (!texture)
        return kPlain;
    if (texture->premultiplied())
        return style.filter ? kFilteredPremultiplied : kPremultiplied;
    return style.filter ? kFilteredStraight : kStraight;
}

} // namespace

QuadBatch::QuadBatch(Gpu& gpu, ProgramRegistry& programs)
    : mGpu(gpu), mPrograms(programs), mVertices(kRoomForQuads * kFloatsPerQuad) {
    mMesh.setVertices(mVertices);
    mMesh.setQuadIndices(kRoomForQuads);
}

void QuadBatch::add(const std::shared_ptr<TextureStorage>& texture, const Style& style,
                    const Corners& corners, const Rect& uv, const Rgba& color) {
    // An empty batch also takes this path, because `flush` has moved the texture out and the first
    // quad must set it again.
    if (mQuads == 0 || mQuads == Mesh::kMaxQuads || texture != mTexture || style != mStyle) {
        flush();
        mTexture = texture;
        mStyle = style;
    }
    // Growing may move the array, so the write pointer is taken only afterwards.
    if (mVertices.size() == mQuads * kFloatsPerQuad)
        mVertices.resize(mVertices.size() + kFloatsPerQuad);

    float* out = &mVertices[mQuads++ * kFloatsPerQuad];
    // Odd corners take the right edge and corners 2 and 3 the bottom one, in the order that the
    // quad indices expect.
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        *out++ = float(corners[corner].x);
        *out++ = float(corners[corner].y);
        *out++ = float(corner % 2 == 0 ? uv.x : uv.right());
        *out++ = float(corner < 2 ? uv.y : uv.bottom());
        for (const float channel : color)
            *out++ = channel;
    }
}

void QuadBatch::flush() {
    // The run is emptied before anything can throw, so a failed draw is not tried again by the
    // next flush.
    const std::size_t quads = std::exchange(mQuads, 0);
    const std::shared_ptr<TextureStorage> texture = std::move(mTexture);
    if (quads == 0 || (texture && !texture->pixels()))
        return;

    const std::size_t triangles = quads * 2;
    // Quad indices follow a fixed pattern, so a longer set serves shorter runs and is refilled
    // only for a new record length.
    if (mMesh.triangleCount() < triangles)
        mMesh.setQuadIndices(quads);
    mMesh.setVertices(std::span(mVertices).first(quads * kFloatsPerQuad));
    DrawCall call{.program = mPrograms.get(programFor(texture.get(), mStyle)),
                  .mesh = mMesh.prepare(mGpu, 0, triangles),
                  .triangles = triangles,
                  .texture = texture ? texture->pixels() : nullptr,
                  .smoothing = mStyle.smoothing,
                  .blend = mStyle.blend,
                  .scissor = mStyle.clip};
    // The alpha is 1 here because the vertex colours already carry it.
    setShading(call, mStyle.filter, 1);
    mGpu.draw(call);
}

void setShading(DrawCall& call, const std::optional<ColorFilter>& filter, float alpha) {
    if (filter) {
        call.colorScale = filter->multipliers;
        for (std::size_t channel = 0; channel < call.colorOffset.size(); ++channel)
            call.colorOffset[channel] = filter->offsets[channel] / 255;
    }
    // Scaling both parts applies alpha after the filter: scale 1 and offset 51 / 255 = 0.2 at
    // alpha 0.5 become 0.5 and 0.1.
    call.colorScale[3] *= alpha;
    call.colorOffset[3] *= alpha;
}

} // namespace q3
