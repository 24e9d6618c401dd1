#pragma once

#include "art/Drawing.h"

namespace q3::art {

struct MeshVertex {
    Point position;
    Colour colour;
};

/// Triangles in painting order, three indices each. A large drawing can have more than 65,536 vertices.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// The triangles of one patch never overlap, so translucent patches stay even.
Mesh triangulate(const Drawing& drawing);

} // namespace q3::art
