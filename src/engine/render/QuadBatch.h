#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/ColorFilter.h"
#include "engine/render/Mesh.h"

#include <optional>

namespace q3 {

class ProgramRegistry;
class TextureStorage;

/// Gathers consecutive quads of one style into one draw call.
class QuadBatch {
public:
    /// What the quads of one draw call have in common, beside their texture.
    struct Style {
        Smoothing smoothing = Smoothing::Bilinear;
        Blend blend;
        PixelRect clip;
        std::optional<ColorFilter> filter;

        friend bool operator==(const Style&, const Style&) = default;
    };

    /// Top left, top right, bottom left, bottom right, in the target's pixels.
    using Corners = std::array<Point, 4>;

    QuadBatch(Gpu& gpu, ProgramRegistry& programs);

    /// The texture is null for a plain quad. The colour's alpha is straight.
    void add(const std::shared_ptr<TextureStorage>& texture, const Style& style, const Corners& corners,
             const Rect& uv, const Rgba& color);
    void flush();

private:
    Gpu& mGpu;
    ProgramRegistry& mPrograms;
    Mesh mMesh{{2, 2, 4}, MeshUsage::Dynamic};
    std::shared_ptr<TextureStorage> mTexture;
    Style mStyle;
    std::vector<float> mVertices;
    std::size_t mQuads = 0;
};

/// Makes a program's `shade()` apply the filter and then the alpha.
void setShading(DrawCall& call, const std::optional<ColorFilter>& filter, float alpha);

} // namespace q3
