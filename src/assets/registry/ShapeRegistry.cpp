/*
 * Stores which triangles of a pack's meshes make up each shape, and hands out pooled shapes built
 * from them. The mesh and the run are fixed when a shape is created, so reuse only resets it. The
 * same check runs on definition, on arrival of the meshes and on creation.
 */
#include "assets/registry/ShapeRegistry.h"

#include "assets/registry/IdSpace.h"

namespace q3 {

namespace {

/// Throws unless the shape's triangles are all there.
const Ref<Mesh>& checkedMesh(int id, const TimelineShape2Definition& shape) {
    const auto& meshes = shape.pack->meshes;
    if (shape.bufferNumber >= meshes.size())
        fail("Shape {} names buffer {}, which {} lacks", id, shape.bufferNumber, shape.pack->name);
    const Ref<Mesh>& mesh = meshes[shape.bufferNumber];
    // firstIndex counts indices, three to a triangle. A mesh of 4 triangles has 12: 2 triangles
    // from index 6 end at 12 and fit, 3 would end at 15 and throw.
    if (shape.firstIndex + 3 * shape.numTriangles > 3 * mesh->triangleCount())
        fail("Shape {} reaches beyond its index buffer", id);
    return mesh;
}

} // namespace

void ShapeRegistry::define(int id, TimelineShape2Definition definition) {
    // Without meshes the check waits for defineMeshes. It stands before the assignment, so a
    // definition that throws here leaves the former one in place.
    if (!definition.pack->meshes.empty())
        checkedMesh(id, definition);
    mDefinitions[kShapeIds.checked(id)] = std::move(definition);
    // Pooled shapes still have the former run and must not be handed out for the new one.
    mPools.forget(id);
}

void ShapeRegistry::defineMeshes(AssetsPerLevel& pack, std::vector<Ref<Mesh>> meshes) {
    pack.meshes = std::move(meshes);
    for (const auto& [id, definition] : mDefinitions)
        if (definition.pack == &pack)
            checkedMesh(id, definition);
}

Ref<TimelineShape2> ShapeRegistry::getTimelineShapeByID(int id) {
    const auto found = mDefinitions.find(id);
    if (found == mDefinitions.end())
        fail("Unknown shape definition! {}", id);
    const TimelineShape2Definition& shape = found->second;
    const auto create = [&] {
        return make<TimelineShape2>(checkedMesh(id, shape), shape.firstIndex, shape.numTriangles);
    };
    return mPools.handOut<TimelineShape2>(id, create, [](TimelineShape2& object) {
        object.dispose();
        object.resetForReuse();
    });
}

void ShapeRegistry::reserve(int id, int count) {
    const auto found = mDefinitions.find(id);
    // Without meshes checkedMesh would throw, so nothing is made ahead until they have come.
    if (found == mDefinitions.end() || found->second.pack->meshes.empty())
        return;
    const TimelineShape2Definition& shape = found->second;
    try {
        mPools.reserve(id, static_cast<std::size_t>(count), [&] {
            return make<TimelineShape2>(checkedMesh(id, shape), shape.firstIndex, shape.numTriangles);
        });
    } catch (const std::exception&) {
        // Asked for, it fails again and says why.
    }
}

void ShapeRegistry::unloadLevel() {
    mPools.retireFrom(kShapeIds.firstOfLevel);
    mDefinitions.erase(mDefinitions.lower_bound(kShapeIds.firstOfLevel), mDefinitions.end());
}

} // namespace q3
