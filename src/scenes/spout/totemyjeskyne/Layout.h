#pragma once

#include "state/records/SpoutRecords.h"

#include <string_view>

// The places and names of the totem cave that its features share.
namespace q3::totemyjeskyne {

/// Where he stands up after the slide.
inline constexpr int kSlideEnd = 6;
inline constexpr int kLastBelow = 8;

inline constexpr std::string_view kAtmosphere = "TotemyJeskyne/4SpJeskynePodTotemyAtmo";
inline constexpr std::string_view kCaveMusic = "TotemyJeskyne/PodtotemAmb";

/// The height of the totem above pole 0, 1 or 2.
[[nodiscard]] inline int& heightOf(StatesTotemy& record, int pole) {
    switch (pole) {
    case 0: return record.totem1;
    case 1: return record.totem2;
    default: return record.totem3;
    }
}

} // namespace q3::totemyjeskyne
