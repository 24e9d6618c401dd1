#pragma once

#include "platform/Gpu.h"

namespace q3 {

/// A device without pixels: the whole draw pass runs and is counted, and nothing is drawn.
class NullGpu final : public Gpu {
public:
    std::unique_ptr<GpuTexture> createTexture() override;
    std::unique_ptr<GpuMesh> createMesh(VertexLayout, MeshUsage) override;
    std::unique_ptr<GpuProgram> createProgram(const ProgramSource&) override;
    void beginFrame(PixelSize) override {}
    void present() override {}
    /// Throws, as there is no picture.
    [[nodiscard]] Bitmap readScreen() override;

private:
    void onSetTarget(const GpuTexture*) override {}
    void onClear(const PixelRect&, const Rgba&) override {}
    void onDraw(const DrawCall&) override {}
    void onRecreateContext() override {}
};

} // namespace q3
