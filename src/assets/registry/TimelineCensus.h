#pragma once

#include "engine/core/ByteReader.h"

#include <cstdint>
#include <map>
#include <utility>

namespace q3 {

enum class ObjectKind : std::uint8_t;

/// The most that one object of a timeline block holds at once, over all its frames, played through or
/// jumped to. Its pools are filled to these numbers when the level is read, so that showing the object
/// later takes what exists. What a label handler or a scene adds is not counted.
struct TimelineCensus {
    using Placed = std::pair<ObjectKind, int>;

    int children = 0;
    /// Of each object that the block places.
    std::map<Placed, int> objects;
};

/// Reads the records once. A record that is unknown or cut short ends the count, as it ends the playing.
TimelineCensus takeCensus(ByteReader reader);

} // namespace q3
