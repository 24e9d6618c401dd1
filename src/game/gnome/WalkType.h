#pragma once

#include <cstdint>

namespace q3 {

/// What the gnome is doing. The letters are also the types of the arcs in a level's walk data:
/// while he crosses an arc, its type is his.
enum class WalkType : std::uint8_t {
    Idle = 0,
    Playing = 1,
    Listening = 2,
    Turning = 3,  ///< or preparing otherwise: getting down or up, onto or off a ladder, the closing hop
    NoAction = 5, ///< committed: not even a forced order is taken
    Stairs = 'S',
    Climbing = 'c',
    Jumping = 'j',
    Jumping34 = 'k', ///< in three-quarter view
    None = 'n',      ///< no animation of its own: hidden, leaning, or carried along
    Crawling = 'r',
    Walking34 = 's', ///< obliquely toward or away from the viewer
    Vertical = 'v',  ///< straight toward or away from the viewer
    Walking = 'w',   ///< or running, sideways
};

template <class... Types>
constexpr bool isOneOf(WalkType type, Types... types) {
    return ((type == types) || ...);
}

} // namespace q3
