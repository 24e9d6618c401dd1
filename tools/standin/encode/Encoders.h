#pragma once

#include "art/Raster.h"

namespace q3::standin {

/// An ATF texture of DXT5 blocks. The sides must be powers of two, at least 4.
Bytes encodeAtf(const art::Raster& raster);

Bytes encodePng(const art::Raster& raster);

void writeJpeg(const art::Raster& raster, const std::string& path);

/// Mono MP3 whose tag tells a decoder the exact length.
Bytes encodeMp3(std::span<const float> samples);

} // namespace q3::standin
