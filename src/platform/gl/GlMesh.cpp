/*
 * Holds a mesh as a vertex array with one buffer of floats and one of 16-bit indices. The
 * constructor records the attributes and the index buffer in the vertex array, so draw needs to
 * bind nothing else. Each setter replaces the whole content of its buffer, in either order, and
 * both come before the first draw.
 */
#include "platform/gl/GlMesh.h"

#include <epoxy/gl.h>

namespace q3 {
namespace {

/// GL takes an offset into the bound buffer in the form of a pointer.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

GlMesh::GlMesh(Gpu& gpu, VertexLayout layout, MeshUsage usage)
    : GpuMesh(gpu), mUsage(usage == MeshUsage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW) {
    glGenVertexArrays(1, &mVertexArray);
    glGenBuffers(1, &mVertices);
    glGenBuffers(1, &mIndices);
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    // The vertex array remembers this binding, so it has to be bound first. setIndices and draw
    // rely on that.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);

    const auto stride = GLsizei(layout.floats() * sizeof(float));
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int floats : layout.attributes) {
        // The first zero ends the list of attributes.
        if (floats == 0)
            break;
        glEnableVertexAttribArray(location);
        // Also records the buffer now bound to GL_ARRAY_BUFFER. Attributes of 2 and 4 floats get
        // the byte offsets 0 and 8.
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, stride, bufferOffset(offset));
        offset += std::size_t(floats) * sizeof(float);
    }
}

GlMesh::~GlMesh() {
    // In a new context the same numbers may name other objects.
    if (lost())
        return;
    glDeleteVertexArrays(1, &mVertexArray);
    glDeleteBuffers(1, &mVertices);
    glDeleteBuffers(1, &mIndices);
}

void GlMesh::setVertices(std::span<const float> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), mUsage);
}

void GlMesh::setIndices(std::span<const std::uint16_t> indices) {
    // Brings back this mesh's index buffer; otherwise the data would land in that of the vertex
    // array bound last.
    glBindVertexArray(mVertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), mUsage);
}

void GlMesh::draw(std::size_t firstIndex, std::size_t triangles) const {
    glBindVertexArray(mVertexArray);
    // `firstIndex` counts indices, not triangles: 6 skips two triangles, or 12 bytes.
    glDrawElements(GL_TRIANGLES, GLsizei(triangles * 3), GL_UNSIGNED_SHORT,
                   bufferOffset(firstIndex * sizeof(std::uint16_t)));
}

} // namespace q3
