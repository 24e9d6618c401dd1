#pragma once

#include "platform/Bytes.h"
#include "platform/image/Bitmap.h"

#include <string>

namespace q3 {

/// Decodes a PNG or a JPEG and throws for anything else. Safe on any thread.
Bitmap decodeImage(ByteView file);

/// An 8-bit RGBA PNG file.
Bytes encodePng(const Bitmap& bitmap);
/// Throws when the file cannot be written.
void savePng(const Bitmap& bitmap, const std::string& path);

} // namespace q3
