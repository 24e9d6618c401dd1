#pragma once

#include <array>

namespace q3 {

/// Recolours an object and all inside it: red, green, blue and alpha each become value * multiplier + offset.
struct ColorFilter {
    std::array<float, 4> multipliers{1, 1, 1, 1};
    std::array<float, 4> offsets{}; ///< in levels of 0 to 255

    friend bool operator==(const ColorFilter&, const ColorFilter&) = default;
};

} // namespace q3
