#pragma once

#include "engine/core/Error.h"

namespace q3 {

/// The ids of one kind of asset. Those from `firstOfLevel` up belong to the scene's own pack.
struct IdSpace {
    std::string_view kind;
    int capacity;
    int firstOfLevel;

    int checked(int id) const {
        if (id < 0 || id >= capacity)
            fail("Invalid {} id {}", kind, id);
        return id;
    }
};

inline constexpr IdSpace kImageIds{"image", 12384, 1300};
inline constexpr IdSpace kTimelineIds{"timeline", 2968, 600};
inline constexpr IdSpace kShapeIds{"shape", 3662, 100};
inline constexpr IdSpace kSoundIds{"sound", 893, 400};
inline constexpr IdSpace kStringIds{"string", 255, 255};
inline constexpr int kFirstPlanetSoundId = 390;

} // namespace q3
