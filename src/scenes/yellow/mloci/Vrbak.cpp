/*
 * Turns recorded strands of hair into one dynamic mesh of textured quads and draws it in a single
 * call. The constructor works out the texture coordinates once, since they do not change from
 * frame to frame. Each advance then moves the strands on and rebuilds all vertices and indices
 * from their current points, and render only submits the result. Both willows share this code and
 * differ in the HairLook they pass in.
 */
#include "scenes/yellow/mloci/Vrbak.h"

#include "assets/Assets.h"
#include "effects/Blends.h"
#include "engine/core/Log.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace q3::mloci {

namespace {

constexpr VertexLayout kLayout{{2, 2}};
constexpr int kFloatsPerVertex = 4;
// Room for ten strands, the larger of the two looks. With 18 points a strand has 17 segments, so
// this makes 170 quads or 680 vertices, well within 16-bit indices.
constexpr int kMostQuads = 10 * (Strands::kMostPoints - 1);

constexpr Program kProgram{"Vrbak",
                           {R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
out vec2 uv;
void main() {
    gl_Position = project(position);
    uv = texel;
})",
                            R"(
in vec2 uv;
uniform float straight;
void main() {
    vec4 colour = texture(image, uv);
    result = straight > 0.5 ? vec4(colour.rgb * colour.a, colour.a) : colour;
})"}};

constexpr double kOldPositions[] = {10,  21,  37,  54,  72,  98,  123, 145, 164,
                                    183, 197, 208, 221, 235, 250, 257, 265, 279};
constexpr double kYoungPositions[] = {8,   15,  27,  39,  51,  70,  87,  103, 116,
                                      129, 139, 147, 156, 166, 176, 182, 187, 197};

} // namespace

const HairLook Vrbak::kOld{"Mloci/MlociMain/ChlupTmavy", "Mloci/Vrbak", 10, kOldPositions, 280};
const HairLook VrbakMlady::kYoung{"Mloci/MlociMain/ChlupMlady", "Mloci/VrbakMlady", 8, kYoungPositions, 197};

Vrbak::Vrbak(const HairLook& look)
    : mStrands(Strands::load(look.block, look.strands)), mTexture(assets().getSubTexture(look.texture)),
      mMesh(make<Mesh>(kLayout, MeshUsage::Dynamic)) {
    setTouchable(false);
    // Without the texture the half width stays 0 and render draws nothing, but the strands still
    // advance.
    if (!mTexture)
        log("[ASSETS] The hair texture {} is missing", look.texture);
    else {
        mRegion = mTexture->uv();
        mHalfWidth = mTexture->height() / 2;
    }
    for (const Strands::Strand& strand : mStrands.strands()) {
        mFrames.push_back(0);
        const auto points = static_cast<std::size_t>(strand.pointCount());
        std::vector<double>& u = mU.emplace_back();
        // Lines the strand's points up with the end of the table. A strand of 5 points in the old
        // look takes 235, 250, 257, 265 and 279, so its last u is 280 / 280 = 1. A strand may not
        // have more points than the table has entries, as the subtraction is unsigned.
        for (std::size_t point = look.positions.size() - points; point < look.positions.size(); ++point)
            u.push_back((look.positions[point] + 1) / look.divisor);
    }
    mVertices.reserve(kMostQuads * 4 * kFloatsPerVertex);
    mIndices.reserve(kMostQuads * 6);
    setupVertices();
}

void Vrbak::advance() {
    for (std::size_t strand = 0; strand < mFrames.size(); ++strand)
        mFrames[strand] = (mFrames[strand] + 1) % mStrands.strands()[strand].frameCount();
    setupVertices();
}

void Vrbak::setupVertices() {
    mVertices.clear();
    mIndices.clear();
    const auto top = static_cast<float>(mRegion.y);
    const auto bottom = static_cast<float>(mRegion.y + mRegion.height);
    std::uint16_t base = 0;
    for (std::size_t index = 0; index < mFrames.size(); ++index) {
        const Strands::Strand& strand = mStrands.strands()[index];
        const int frame = mFrames[index];
        Point from = strand.point(frame, 0);
        // The first point takes the region's left edge, not its own entry in mU, so the first quad
        // spans the texture from there to the second point's u.
        double u0 = mRegion.x;
        for (int point = 1; point < strand.pointCount(); ++point) {
            const Point to = strand.point(frame, point);
            const double u1 = mRegion.x + mRegion.width * mU[index][point];
            const double dx = to.x - from.x;
            const double dy = to.y - from.y;
            // The offset from the line to the ribbon's edge, at right angles to the segment and
            // mHalfWidth long. With dx 3, dy 4 and half width 5 it is (-4, 3). A segment of no
            // length keeps this default, so the division below never meets a zero length.
            Point side{0, mHalfWidth};
            if (dy != 0 && dx == 0)
                side = {mHalfWidth, 0};
            else if (dy != 0)
                side = Point{-dy, dx} * (mHalfWidth / std::hypot(dx, dy));
            for (const auto& [at, u, v] :
                 {std::tuple{from + side, u0, bottom}, std::tuple{from - side, u0, top},
                  std::tuple{to + side, u1, bottom}, std::tuple{to - side, u1, top}})
                mVertices.insert(mVertices.end(), {static_cast<float>(at.x), static_cast<float>(at.y),
                                                   static_cast<float>(u), v});
            // Two triangles that share the edge between corners 1 and 2.
            for (const int corner : {0, 1, 2, 1, 2, 3})
                mIndices.push_back(static_cast<std::uint16_t>(base + corner));
            base += 4;
            from = to;
            u0 = u1;
        }
    }
    mMesh->setVertices(mVertices);
    mMesh->setIndices(mIndices);
}

void Vrbak::render(Renderer& renderer) {
    if (!mTexture || mIndices.empty())
        return;
    // The blend expects premultiplied colour, so the shader multiplies by alpha itself when the
    // texture does not come that way.
    const std::array straight{mTexture->premultiplied() ? 0.0F : 1.0F};
    const Uniform uniforms[] = {{"straight", straight}};
    renderer.drawMesh({.program = kProgram,
                       .mesh = *mMesh,
                       .texture = mTexture.get(),
                       .blend = kPremultipliedAlpha,
                       .uniforms = uniforms});
}

// Emptying the indices makes render return early. advance must not be called after this, since
// setupVertices writes to the mesh.
void Vrbak::dispose() {
    mVertices.clear();
    mIndices.clear();
    mMesh = nullptr;
    mTexture = nullptr;
    DisplayObject::dispose();
}

} // namespace q3::mloci
