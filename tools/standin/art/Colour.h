#pragma once

#include <cstdint>

namespace q3::art {

/// Channels from 0 to 1; alpha is not multiplied in.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static constexpr Colour hex(std::uint32_t rgb) {
        return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
    }

    [[nodiscard]] constexpr Colour mixed(Colour other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a};
    }
    /// Highlights lean to cream and shades to plum, which keeps both from going grey.
    [[nodiscard]] constexpr Colour lighter(double share = 0.25) const { return mixed(hex(0xfffbea), share); }
    [[nodiscard]] constexpr Colour darker(double share = 0.2) const { return mixed(hex(0x221530), share); }
    [[nodiscard]] constexpr Colour faded(double opacity) const { return {r, g, b, a * opacity}; }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

} // namespace q3::art
