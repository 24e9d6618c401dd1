/*
 * Holds colours as plain integers and names the two extremes.
 */
#pragma once

#include <cstdint>

namespace q3 {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

} // namespace q3
