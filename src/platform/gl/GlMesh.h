/*
 * Declares a mesh that owns its vertex array and buffers in the driver, and that can draw any run
 * of its triangles.
 */
#pragma once

#include "platform/Gpu.h"

namespace q3 {

class GlMesh final : public GpuMesh {
public:
    GlMesh(Gpu& gpu, VertexLayout layout, MeshUsage usage);
    ~GlMesh() override;

    void setVertices(std::span<const float> vertices) override;
    void setIndices(std::span<const std::uint16_t> indices) override;

    void draw(std::size_t firstIndex, std::size_t triangles) const;

private:
    unsigned mUsage;
    unsigned mVertexArray = 0;
    unsigned mVertices = 0;
    unsigned mIndices = 0;
};

} // namespace q3
