#pragma once

#include "engine/core/ByteReader.h"

namespace q3 {

struct AssetsPerLevel;
struct Registries;

/// Reads timeline blocks and shape definitions, then their names and the sound groups.
void readTimelineData(ByteReader& reader, AssetsPerLevel& pack, Registries& registries);
/// Reads the meshes that the pack's shapes are cut from.
void readShapeBuffers(ByteReader& reader, AssetsPerLevel& pack, Registries& registries);

} // namespace q3
