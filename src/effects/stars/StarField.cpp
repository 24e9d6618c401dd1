/*
 * Loads a pack's ready-made star mesh and draws it with the program and uniform that a subclass
 * supplies. Vertices and indices go to the mesh as raw bytes, so the indices are checked once at
 * loading and not again when drawing.
 */
#include "effects/stars/StarField.h"

#include "assets/Assets.h"
#include "effects/Textures.h"
#include "engine/render/Renderer.h"

namespace q3 {
namespace {

// Four pairs of floats, matching locations 0 to 3 in the subclasses' programs; the baked vertex
// block must have the same order.
constexpr VertexLayout kLayout{{2, 2, 2, 2}};

Ref<TimelineMemoryBlock> blockOf(std::string_view pack, std::string_view name) {
    const std::string key = fmt::format("{}/{}", pack, name);
    Ref<TimelineMemoryBlock> block = assets().getSoundRAWMemory(key);
    if (!block)
        fail("The star block {} is missing", key);
    return block;
}

Ref<Mesh> readStars(std::string_view pack) {
    const Ref<TimelineMemoryBlock> indices = blockOf(pack, "HvezdyIB");
    auto mesh = make<Mesh>(kLayout);
    mesh->setVertices(blockOf(pack, "HvezdyVB")->bytes());
    mesh->setIndices(indices->bytes());

    ByteReader reader = indices->reader();
    // Three indices a triangle, read as 16 bits each. With 4 vertices, 3 is the highest allowed; a
    // higher one would make the GPU read past the vertices.
    for (std::size_t corner = 0; corner < 3 * mesh->triangleCount(); ++corner)
        if (const std::size_t index = reader.u16(); index >= mesh->vertexCount())
            fail("The stars of {} name vertex {} of {}", pack, index, mesh->vertexCount());
    return mesh;
}

} // namespace

StarField::StarField(std::string_view pack, std::string_view image)
    : mMesh(readStars(pack)), mAtlas(effectTexture(image)) {}

void StarField::dispose() {
    mMesh = nullptr;
    DisplayObject::dispose();
}

void StarField::draw(Renderer& renderer, const Program& program, Blend blend, const Uniform& uniform) const {
    // The mesh is null after `dispose`, and drawing then does nothing.
    if (mMesh)
        renderer.drawMesh({.program = program,
                           .mesh = *mMesh,
                           .texture = mAtlas.get(),
                           .blend = blend,
                           .uniforms = {&uniform, 1}});
}

} // namespace q3
