#pragma once

#include "engine/core/ByteReader.h"

namespace q3 {

class Texture;
struct Registries;

/// Cuts the images and texture animations that the block lists out of the texture.
void readPackedAssets(ByteReader block, const Texture& texture, Registries& registries);

} // namespace q3
