#pragma once

#include "game/core/SideCovers.h"

#include <optional>

namespace q3 {

enum class TopCover { Kept, Removed };

/// For a scene whose front layer reaches below the design area: the strip that hides what lies under it.
struct BottomCover {
    Container& layer;
    BottomPlacement at;
};

/// How the black covers frame a scene, beside the left and right ones that every framed scene has.
struct CoverOptions {
    /// Removed for a scene whose picture goes on above.
    TopCover top = TopCover::Kept;
    /// None by default.
    std::optional<BottomCover> bottom;
};

/// A scene without any covers, which lays its views out itself.
struct Unframed {};
inline constexpr Unframed kUnframed;

} // namespace q3
