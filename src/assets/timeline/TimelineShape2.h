#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/Mesh.h"

namespace q3 {

/// Flat artwork: a run of vertex-coloured triangles out of one of its pack's meshes. Tints pass it by.
class TimelineShape2 final : public DisplayObject {
public:
    /// x and y, then red, green, blue and straight alpha.
    static constexpr VertexLayout kLayout{{2, 4}};

    TimelineShape2(Ref<Mesh> mesh, std::size_t firstIndex, std::size_t numTriangles)
        : mMesh(std::move(mesh)), mFirstIndex(firstIndex), mNumTriangles(numTriangles) {}

    /// A shape does not measure its triangles: it reports the same box in every space.
    [[nodiscard]] Rect boundsIn(const Matrix&) const override { return localBounds(); }
    void render(Renderer& renderer) override;

protected:
    [[nodiscard]] Rect localBounds() const override { return {-100, -100, 200, 200}; }

private:
    Ref<Mesh> mMesh;
    std::size_t mFirstIndex;
    std::size_t mNumTriangles;
};

} // namespace q3
