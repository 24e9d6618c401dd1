#pragma once

#include "pack/Images.h"

namespace q3::standin {

/// The vertices of the star sky, four a star: x, y, u, v, y at the start and end of the fall, phase, rate.
void putFallingStars(ByteWriter& out, const Node& node, const Images& images);

/// The vertices of the map's stars, four a star: x, y, u, v, brightness, its swing, phase, depth.
void putTwinklingStars(ByteWriter& out, const Node& node, const Images& images);

/// Two triangles for every four vertices.
void putQuadIndices(ByteWriter& out, const Node& node);

} // namespace q3::standin
