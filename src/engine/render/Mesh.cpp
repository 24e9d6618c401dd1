/*
 * Keeps vertices and indices in main memory and copies them to GPU buffers only when `prepare` is
 * called after a change. The setters mark what changed; `prepare` checks the requested range,
 * makes new buffers if there are none or they were lost, and uploads what is marked.
 */
#include "engine/render/Mesh.h"

#include "engine/core/ByteReader.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace q3 {
namespace {

// Two triangles that share corners 1 and 2; the second quad becomes 4, 5, 6, 7, 5, 6.
constexpr std::array<std::size_t, 6> kQuadPattern{0, 1, 2, 3, 1, 2};

} // namespace

Mesh::Mesh(VertexLayout layout, MeshUsage usage) : mLayout(layout), mUsage(usage) {
    if (layout.floats() == 0)
        fail("A mesh needs at least one attribute");
}

void Mesh::setVertices(std::span<const float> vertices) {
    mVertices.assign(vertices.begin(), vertices.end());
    mVerticesChanged = true;
}

void Mesh::setVertices(ByteView bytes) {
    ByteReader reader(bytes);
    // Bytes short of a whole float at the end are ignored.
    mVertices.resize(bytes.size() / sizeof(float));
    std::ranges::generate(mVertices, [&] { return reader.f32(); });
    mVerticesChanged = true;
}

void Mesh::setIndices(std::span<const std::uint16_t> indices) {
    mIndices.assign(indices.begin(), indices.end());
    noteIndicesChanged();
}

void Mesh::setIndices(ByteView bytes) {
    ByteReader reader(bytes);
    mIndices.resize(bytes.size() / sizeof(std::uint16_t));
    std::ranges::generate(mIndices, [&] { return reader.u16(); });
    noteIndicesChanged();
}

void Mesh::setQuadIndices(std::size_t quads) {
    // Checked before the indices are narrowed to 16 bits, where a larger value would wrap.
    if (quads > kMaxQuads)
        fail("A mesh cannot hold {} quads", quads);
    mIndices.clear();
    for (std::size_t quad = 0; quad < quads; ++quad)
        for (const std::size_t corner : kQuadPattern)
            mIndices.push_back(std::uint16_t(quad * 4 + corner));
    noteIndicesChanged();
}

void Mesh::noteIndicesChanged() {
    mHighestIndex = mIndices.empty() ? 0 : std::ranges::max(mIndices);
    mIndicesChanged = true;
}

const GpuMesh& Mesh::prepare(Gpu& gpu, std::size_t firstIndex, std::size_t triangles) {
    validate(firstIndex, triangles);
    if (!mBuffers || mBuffers->lost()) {
        mBuffers = gpu.createMesh(mLayout, mUsage);
        // New buffers hold no data yet, so both arrays are sent again.
        mVerticesChanged = mIndicesChanged = true;
    }
    if (std::exchange(mVerticesChanged, false))
        mBuffers->setVertices(mVertices);
    if (std::exchange(mIndicesChanged, false))
        mBuffers->setIndices(mIndices);
    return *mBuffers;
}

/// Indices come from level files, and GL would read beyond a buffer without asking.
void Mesh::validate(std::size_t firstIndex, std::size_t triangles) const {
    // The first test keeps the subtraction from wrapping, and dividing avoids an overflow of
    // triangles times 3. With 12 indices, 2 triangles are left from index 6.
    if (firstIndex > mIndices.size() || triangles > (mIndices.size() - firstIndex) / 3)
        fail("A mesh of {} indices has no {} triangles from index {}", mIndices.size(), triangles,
             firstIndex);
    const std::size_t vertices = vertexCount();
    // If the highest index fits, no scan is needed; otherwise only the range to be drawn has to be
    // valid.
    if (mHighestIndex < vertices)
        return;
    for (const std::uint16_t index : std::span(mIndices).subspan(firstIndex, triangles * 3))
        if (index >= vertices)
            fail("A mesh of {} vertices has no vertex {}", vertices, index);
}

} // namespace q3
