#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <string_view>

namespace q3::totemyjeskyne {

inline constexpr int kPoles = 3;
inline constexpr int kNotches = 7;
inline constexpr int kTopNotch = kNotches - 1;

/// What one of the three poles that hang from the cave's ceiling is like. A pole clicks through seven
/// notches; notch 0 hangs lowest, and the totem above it stands at the height 6 - notch.
struct PoleRow {
    std::string_view clip;
    std::string_view hotspot;
    /// The pole's y at each notch, from the lowest (largest y) up.
    std::array<double, kNotches> notchY;
    /// Where it hangs across at a y: x = x0 + (y - y0) * slope; the middle one hangs straight.
    double x0;
    double y0;
    double slope;
    double bottomStop;
    double topStop;
    /// The range of the drag target.
    double lowestTarget;
    double highestTarget;
    /// The jaw at rest, in the pole clip; only the left pole's jaw moves across as well.
    Point jawRest;
    /// How far the jaw travels for one unit of jaw position.
    Point jawTravel;
    /// The finger's hold lies this far below the jaw's rest y.
    double grabDepth;
    Rect jawArea;
    /// A jaw stretched past these pulls the pole down, or up.
    double pullsDownAbove;
    double pullsUpBelow;
    double downCap;
    double upCap;
    std::string_view pullUpSound;
    std::string_view mumbleLoop;

    [[nodiscard]] constexpr double xAt(double y) const { return x0 + (y - y0) * slope; }
};

inline constexpr std::array<PoleRow, kPoles> kPoleRows{{
    {"Totem1",
     "Totem1",
     {302, 260.45, 225.15, 204.4, 169.15, 131.75, 96.5},
     489.5,
     65.5,
     16.5 / 236.5,
     322,
     65.5,
     5.5,
     352,
     {11.2, 304.35},
     {2.95, 11.4},
     34,
     {-15, 300, 100, 110},
     0.7,
     -0.9,
     3.5,
     1.5,
     "TotemyJeskyne/TotemDrzkaKlap16",
     "TotemyJeskyne/TotemMumlLoop03levy"},
    {"Totem2",
     "Totem2",
     {215.5, 185.8, 149.2, 114.85, 73.7, 32.5, -11},
     704,
     0,
     0,
     235.5,
     -52,
     -92,
     275.5,
     {0, 383},
     {0, 11.5},
     38,
     {-25, 390, 100, 110},
     0.5,
     -0.9,
     1,
     1,
     "TotemyJeskyne/TotemDrzkaKlap17",
     "TotemyJeskyne/TotemMumlLoop01stredni"},
    {"Totem3",
     "Totem3",
     {298, 262.3, 224.25, 186.15, 148.1, 105.3, 62.5},
     893,
     30,
     -21.0 / 268,
     310,
     30,
     0,
     350,
     {0, 355.5},
     {0, 11.5},
     34,
     {-12, 330, 100, 110},
     0.7,
     -0.9,
     3.4,
     1,
     "TotemyJeskyne/TotemDrzkaKlap18",
     "TotemyJeskyne/TotemMumlLoop02pravy"},
}};

/// The notches at which the wheel turns and the way down to the devils opens.
inline constexpr std::array<int, kPoles> kSolvedNotches{4, 1, 6};

[[nodiscard]] constexpr int notchOfHeight(int height) {
    return kTopNotch - height;
}
[[nodiscard]] constexpr int heightOfNotch(int notch) {
    return kTopNotch - notch;
}

} // namespace q3::totemyjeskyne
