#pragma once

#include "art/Colour.h"

#include <string_view>

namespace q3::art {

/// The colours of one world, by role.
struct Palette {
    std::string_view name;
    Colour sky, haze, far, ground, soil, rock, wood, leaf, water, metal, accent, bloom, glow, paper, ink;

    /// "space", "home", "yellow", "termite", "spout", "monks" or "gui"; any other name is an `Error`.
    static const Palette& named(std::string_view name);

    /// A role ("leaf"), a plain colour ("red"), "#rrggbb" or "#rrggbbaa". Each trailing '+' lightens a role
    /// or plain colour and each '-' darkens it. Anything else is an `Error` that lists the names.
    [[nodiscard]] Colour colour(std::string_view text) const;
};

} // namespace q3::art
