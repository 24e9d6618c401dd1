/*
 * Hands out GPU resources whose uploads do nothing, so that drawing code can run without a
 * graphics driver; only reading the screen back throws.
 */
#include "platform/headless/NullGpu.h"

#include "platform/PlatformError.h"

namespace q3 {
namespace {

class NullTexture final : public GpuTexture {
public:
    using GpuTexture::GpuTexture;

    void upload(const Bitmap&, Mipmaps) override {}
    void upload(const DxtImage&) override {}
    void makeTarget(PixelSize) override {}
};

class NullMesh final : public GpuMesh {
public:
    using GpuMesh::GpuMesh;

    void setVertices(std::span<const float>) override {}
    void setIndices(std::span<const std::uint16_t>) override {}
};

} // namespace

std::unique_ptr<GpuTexture> NullGpu::createTexture() {
    return std::make_unique<NullTexture>(*this);
}

std::unique_ptr<GpuMesh> NullGpu::createMesh(VertexLayout, MeshUsage) {
    return std::make_unique<NullMesh>(*this);
}

// The base class does as it is, without a null version. The source is not looked at, so a shader
// that would not compile passes here.
std::unique_ptr<GpuProgram> NullGpu::createProgram(const ProgramSource&) {
    return std::make_unique<GpuProgram>(*this);
}

Bitmap NullGpu::readScreen() {
    throw PlatformError("The null device has no picture to read");
}

} // namespace q3
