#pragma once

#include "art/Drawing.h"

namespace q3::art {

inline constexpr int kCoverWidth = 1920;
inline constexpr int kCoverHeight = 1440;

/// The opaque picture shown while the game starts.
Drawing drawCover();

} // namespace q3::art
