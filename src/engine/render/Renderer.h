#pragma once

#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/display/BlendMode.h"
#include "engine/render/ProgramRegistry.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTexture.h"

namespace q3 {

class DisplayObject;

/// One draw of an object that has its own buffers and program.
struct MeshDraw {
    const Program& program;
    Mesh& mesh;
    std::size_t firstIndex = 0;
    /// All of the mesh's when not given.
    std::optional<std::size_t> triangles;
    /// The program's `image`. For a sub-texture that is its whole root.
    const Texture* texture = nullptr;
    Smoothing smoothing = Smoothing::Bilinear;
    /// When not given, the blend mode in force, which expects a premultiplied result such as `shade()` gives.
    std::optional<Blend> blend;
    std::span<const Uniform> uniforms;
};

/// Draws display objects. Inside `DisplayObject::render`, everything here happens in that object's own space
/// and under its alpha, blend mode, colour filter and clip. An error in one object ends only its drawing.
class Renderer {
public:
    explicit Renderer(Gpu& gpu) : mGpu(gpu), mPrograms(gpu), mBatch(gpu, mPrograms) {}

    /// Clears the screen to black.
    void beginFrame(PixelSize size);
    void endFrame() { mBatch.flush(); }

    /// Draws an object as if it were a child of the one being drawn; it need not be in the tree.
    void draw(DisplayObject& object);
    /// The same with `placement` instead of the object's matrix, and with its alpha multiplied by `alpha`.
    void draw(DisplayObject& object, const Matrix& placement, double alpha = 1);

    void drawQuad(const Rect& area, Color color);
    /// Stretches the untrimmed picture over the rectangle from the origin to `size`.
    void drawTexture(const Texture& texture, Point size, Color tint, Smoothing smoothing);
    void drawMesh(const MeshDraw& draw);
    /// Lays the texture's top left corner on an area of the target, pixel for pixel.
    void drawPixels(const Texture& texture, const PixelRect& area, std::optional<Blend> blend = {});

    /// Nothing that `content()` draws falls outside the upright box around `area`.
    template <class Content>
    void drawClipped(const Rect& area, Content&& content) {
        const PixelRect outer = std::exchange(mState.clip, visiblePixels(mState.matrix.apply(area)));
        if (!mState.clip.empty())
            guarded(content);
        mState.clip = outer;
    }

    /// Clears the texture to `background` (premultiplied) and lets `content()` draw into it, in the texture's
    /// pixels and with nothing inherited. It may be called in the middle of a frame or between frames.
    template <class Content>
    void drawInto(RenderTexture& target, const Rgba& background, Content&& content) {
        if (!target.hasPixels())
            return;
        const Ref<RenderTexture> keepAlive(target);
        const State outer = mState;
        enter(target, background);
        guarded(content);
        returnTo(outer);
    }

    /// From the present object's space to the target's pixels.
    [[nodiscard]] const Matrix& matrix() const { return mState.matrix; }
    /// The present object's alpha times its ancestors', and that of the ancestors alone.
    [[nodiscard]] double alpha() const { return mState.alpha; }
    [[nodiscard]] double parentAlpha() const { return mState.parentAlpha; }
    /// The pixels of a rectangle of the target that lie inside the clip.
    [[nodiscard]] PixelRect visiblePixels(const Rect& area) const;

private:
    struct State {
        Matrix matrix;
        double alpha = 1;
        double parentAlpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        std::optional<ColorFilter> filter;
        PixelRect clip;
        /// Null is the screen.
        TextureStorage* target = nullptr;
    };

    void inherit(const DisplayObject& object, const Matrix& placement, double alpha);
    void enter(RenderTexture& target, const Rgba& background);
    void returnTo(const State& outer);
    [[nodiscard]] const GpuTexture* sourcePixels(const Texture& texture) const;
    [[nodiscard]] Blend blendFor(const TextureStorage* texture) const;
    void addQuad(const Texture* texture, const QuadBatch::Corners& corners, const Rect& uv, Color color,
                 Smoothing smoothing, Blend blend);

    Gpu& mGpu;
    ProgramRegistry mPrograms;
    QuadBatch mBatch;
    State mState;
};

} // namespace q3
