#pragma once

#include "art/Drawing.h"

namespace q3::standin {

/// The same for equal drawings, by which each is stored once.
std::size_t fingerprint(const art::Drawing& drawing, const Rect& extent = {});

} // namespace q3::standin
