#pragma once

#include "manifest/Manifest.h"
#include "pack/Format.h"

namespace q3::standin {

class Ground;

/// Writes the pack's texture animations, each with a texture of its own.
void writeSheets(const Manifest& manifest, Ground& ground, PackFiles& files);

} // namespace q3::standin
