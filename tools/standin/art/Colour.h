/*
 * Holds a colour as four doubles, with helpers that return a changed copy, and the plain colours
 * built from it at compile time. Shading goes through `mixed` and keeps the alpha; only `faded`
 * changes it.
 */
#pragma once

#include <cstdint>

namespace q3::art {

/// Channels from 0 to 1; alpha is not multiplied in.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // 0xd9503f splits into 217, 80 and 63, so red is 217 / 255, about 0.85. Bits above the lowest
    // 24 are ignored, and alpha stays at 1.
    static constexpr Colour hex(std::uint32_t rgb) {
        return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
    }

    // A share of 0 keeps this colour and 1 gives the other: from 0.4 towards 0.8, a share of 0.25
    // gives 0.5. Shares are not clamped, and the other colour's alpha plays no part.
    [[nodiscard]] constexpr Colour mixed(Colour other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a};
    }
    /// Highlights lean to cream and shades to plum, which keeps both from going grey.
    [[nodiscard]] constexpr Colour lighter(double share = 0.25) const { return mixed(hex(0xfffbea), share); }
    [[nodiscard]] constexpr Colour darker(double share = 0.2) const { return mixed(hex(0x221530), share); }
    // Multiplies, so fading by 0.5 twice leaves a quarter of the alpha.
    [[nodiscard]] constexpr Colour faded(double opacity) const { return {r, g, b, a * opacity}; }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// The plain colours, the same in every world.
inline constexpr Colour kRed = Colour::hex(0xd9503f);
inline constexpr Colour kOrange = Colour::hex(0xee8a3a);
inline constexpr Colour kYellow = Colour::hex(0xf5c84c);
inline constexpr Colour kGreen = Colour::hex(0x6aa84f);
inline constexpr Colour kTeal = Colour::hex(0x2f9c95);
inline constexpr Colour kBlue = Colour::hex(0x4a86c8);
inline constexpr Colour kPurple = Colour::hex(0x8a63b8);
inline constexpr Colour kPink = Colour::hex(0xf09aae);
inline constexpr Colour kBrown = Colour::hex(0x8b5e3c);
inline constexpr Colour kGrey = Colour::hex(0x9a9aa3);
inline constexpr Colour kCream = Colour::hex(0xf7ecd0);
inline constexpr Colour kSkin = Colour::hex(0xf3c39a);
inline constexpr Colour kWhite = Colour::hex(0xffffff);
inline constexpr Colour kInk = Colour::hex(0x2e2438);
inline constexpr Colour kBlack = Colour::hex(0x000000);

} // namespace q3::art
