/*
 * Triangulates drawings and packs the meshes into shared vertex and index buffers. Equal drawings
 * get the same id. Each new mesh adds a definition that points into the last buffer; the buffers
 * themselves are written separately, once all meshes are in.
 */
#include "pack/Meshes.h"

#include "pack/Fingerprint.h"

namespace q3::standin {
namespace {

constexpr std::size_t kMostVertices = 65535;
constexpr std::size_t kMostBuffers = 255;

} // namespace

std::uint16_t Meshes::idOf(const art::Drawing& drawing, const Node& source) {
    const auto [known, added] = mIdByFingerprint.try_emplace(fingerprint(drawing));
    if (!added)
        return known->second;
    const art::Mesh mesh = art::triangulate(drawing);
    if (mesh.indices.empty() || mesh.vertices.size() > kMostVertices)
        source.fail("a mesh has from 3 to {} vertices, and this one has {}", kMostVertices,
                    mesh.vertices.size());
    // Indices are written as u16, so a buffer that a mesh would overfill is left as it is: 60000
    // vertices and a mesh of 6000 start a new one.
    if (mBuffers.empty() || mBuffers.back().vertices.size() + mesh.vertices.size() > kMostVertices)
        mBuffers.emplace_back();
    // The buffer count and a mesh's buffer number are each written as a u8.
    if (mBuffers.size() > kMostBuffers)
        source.fail("the pack's meshes need more than {} buffers", kMostBuffers);

    art::Mesh& buffer = mBuffers.back();
    known->second = mIds.take(source);
    put(mDefinitions, Command::TimelineShape).u16(known->second).u8(mBuffers.size() - 1);
    // The start has to be read before the indices are appended; the second number counts
    // triangles.
    mDefinitions.u32(buffer.indices.size()).u32(mesh.indices.size() / 3);
    // Mesh indices start at 0, so they are shifted by the vertices already there: after 100
    // vertices, index 2 becomes 102. The vertices therefore go in after the indices.
    for (const std::uint32_t index : mesh.indices)
        buffer.indices.push_back(buffer.vertices.size() + index);
    buffer.vertices.insert(buffer.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    return known->second;
}

void Meshes::writeBuffers(ByteWriter& out) const {
    if (mBuffers.empty())
        return;
    put(out, Command::ShapeBuffers).u8(mBuffers.size());
    for (const art::Mesh& buffer : mBuffers) {
        out.u32(buffer.vertices.size());
        for (const auto& [position, colour] : buffer.vertices)
            out.f32(position.x).f32(position.y).f32(colour.r).f32(colour.g).f32(colour.b).f32(colour.a);
    }
    // All index buffers follow all vertex buffers, in the same order.
    for (const art::Mesh& buffer : mBuffers) {
        out.u32(buffer.indices.size());
        for (const std::uint32_t index : buffer.indices)
            out.u16(index);
    }
}

} // namespace q3::standin
