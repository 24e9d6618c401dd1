#pragma once

#include "platform/image/Dxt.h"

namespace q3 {

/// The largest level of an ATF texture, pointing into `file`. Throws for any form but raw DXT1 and DXT5.
DxtImage readAtf(ByteView file);

} // namespace q3
