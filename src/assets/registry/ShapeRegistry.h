#pragma once

#include "assets/registry/AssetsPerLevel.h"
#include "assets/registry/ObjectPool.h"
#include "assets/timeline/TimelineShape2.h"

namespace q3 {

/// A run of triangles in one of a pack's meshes.
struct TimelineShape2Definition {
    Ref<AssetsPerLevel> pack;
    std::size_t bufferNumber = 0;
    std::size_t firstIndex = 0;
    std::size_t numTriangles = 0;
};

/// The shape definitions and the shapes made from them. A pack's definitions and its meshes may come in
/// either order; a run that does not fit throws as soon as both are known.
class ShapeRegistry {
public:
    void define(int id, TimelineShape2Definition definition);
    void defineMeshes(AssetsPerLevel& pack, std::vector<Ref<Mesh>> meshes);

    Ref<TimelineShape2> getTimelineShapeByID(int id);
    /// Makes shapes of a defined id until `count` are free or in use; one that does not fit is left to
    /// fail where it is asked for.
    void reserve(int id, int count);

    void unloadLevel();

private:
    std::map<int, TimelineShape2Definition> mDefinitions;
    ObjectPools mPools;
};

} // namespace q3
