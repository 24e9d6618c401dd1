#pragma once

#include "scenes/kit/Placement.h"

// After the robot's fight the dragon's three heads (hlavy) hide in the worlds, each in one of its six spots.
namespace q3 {

enum class Head { A, B, C };

struct HeadSpot {
    Head head;
    int number; ///< 1 to 6
};

/// Hides each head in one of its spots at random, and ends the time when they showed in all (hlavy vsude).
void dealDragonHeads();
/// Whether the head hides in this spot, or all spots show their heads.
[[nodiscard]] bool showsDragonHead(HeadSpot spot);
/// Puts the picture on top of `layer` if the head hides in this spot.
void addDragonHead(HeadSpot spot, Container& layer, const Picture& picture);

} // namespace q3
