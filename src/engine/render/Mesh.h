#pragma once

#include "engine/core/Ref.h"
#include "platform/Bytes.h"
#include "platform/Gpu.h"

#include <vector>

namespace q3 {

/// The vertex and index buffers of an object that draws itself. It keeps their contents, so it comes back
/// from a lost context unaided. Refilling it with no more than it has held allocates nothing.
class Mesh final : public RefCounted {
public:
    /// As many as 16-bit indices can reach, less the highest index, which GL reserves.
    static constexpr std::size_t kMaxQuads = 16383;

    explicit Mesh(VertexLayout layout, MeshUsage usage = MeshUsage::Static);

    /// The byte forms take stored little-endian data. An incomplete last vertex or index is dropped.
    void setVertices(std::span<const float> vertices);
    void setVertices(ByteView bytes);
    void setIndices(std::span<const std::uint16_t> indices);
    void setIndices(ByteView bytes);
    /// Indices for quads whose vertices come top left, top right, bottom left, bottom right.
    void setQuadIndices(std::size_t quads);

    [[nodiscard]] std::size_t vertexCount() const { return mVertices.size() / mLayout.floats(); }
    [[nodiscard]] std::size_t triangleCount() const { return mIndices.size() / 3; }

    /// The buffers, up to date for drawing these triangles. Throws when the triangles are not all there, or
    /// name a vertex that is not.
    const GpuMesh& prepare(Gpu& gpu, std::size_t firstIndex, std::size_t triangles);

private:
    void validate(std::size_t firstIndex, std::size_t triangles) const;
    void noteIndicesChanged();

    VertexLayout mLayout;
    MeshUsage mUsage;
    std::vector<float> mVertices;
    std::vector<std::uint16_t> mIndices;
    std::size_t mHighestIndex = 0;
    std::unique_ptr<GpuMesh> mBuffers;
    bool mVerticesChanged = true;
    bool mIndicesChanged = true;
};

} // namespace q3
