#pragma once

#include "pack/Images.h"

namespace q3::standin {

/// Writes the pack's baked data blocks. The images must have been written, since star fields point into them.
void writeBlocks(const Manifest& manifest, const Images& images, ByteWriter& out);

void writeObjectPath(const Node& node, ByteWriter& out);

} // namespace q3::standin
