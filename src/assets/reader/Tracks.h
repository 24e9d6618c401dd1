#pragma once

#include "assets/PathData.h"
#include "assets/WalkData.h"
#include "engine/core/ByteReader.h"

namespace q3 {

/// Both upsample the tracks, and leave out labels that stand beyond them.
WalkData readWalkData(ByteReader& reader);
Ref<PathData> readPathData(ByteReader& reader);

} // namespace q3
