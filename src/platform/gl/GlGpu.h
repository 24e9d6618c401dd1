#pragma once

#include "platform/gl/GlTexture.h"

namespace q3 {

class GlWindow;

/// The OpenGL ES 3 device. Off screen its "screen" is a texture, which unlike the window can take any size.
class GlGpu final : public Gpu {
public:
    /// DXT is also decoded on the CPU when the driver cannot do it.
    explicit GlGpu(std::shared_ptr<GlWindow> window, DxtDecoding dxtDecoding = DxtDecoding::ByDriver);

    std::unique_ptr<GpuTexture> createTexture() override;
    std::unique_ptr<GpuMesh> createMesh(VertexLayout layout, MeshUsage usage) override;
    std::unique_ptr<GpuProgram> createProgram(const ProgramSource& source) override;
    void beginFrame(PixelSize size) override;
    void present() override;
    [[nodiscard]] Bitmap readScreen() override;

private:
    void onSetTarget(const GpuTexture* target) override;
    void onClear(const PixelRect& area, const Rgba& color) override;
    void onDraw(const DrawCall& call) override;
    void onRecreateContext() override;

    void setUpContext();
    void setScissor(const PixelRect& area) const;
    [[nodiscard]] std::array<float, 6> projection(const std::array<float, 6>& transform) const;

    std::shared_ptr<GlWindow> mWindow;
    DxtDecoding mDxtDecoding;
    std::unique_ptr<GlTexture> mOffScreen;
    PixelSize mScreenSize;
    PixelSize mTargetSize;
    /// A window's rows run from the bottom, while our textures have their top row first.
    bool mBottomUp = false;
};

} // namespace q3
