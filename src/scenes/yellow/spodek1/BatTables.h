#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <string_view>

// Where the cave's bats hang. The saved perch and place numbers are rows of these tables.
namespace q3::spodek1 {

inline constexpr int kBatCount = 6;
inline constexpr int kBigBats = 2;

/// The layer of a small bat's perch.
enum class PerchLayer { Middle, Back1, Back2 };

struct Perch {
    Point at;
    PerchLayer layer;
};

inline constexpr std::array<Perch, 18> kPerches{{
    {{1577.7, 204.95}, PerchLayer::Middle},
    {{1502.55, 137.2}, PerchLayer::Middle},
    {{1400.05, 307.55}, PerchLayer::Back2},
    {{101.65, 682.5}, PerchLayer::Middle},
    {{267.3, 338.95}, PerchLayer::Back1},
    {{547.3, 317.4}, PerchLayer::Back2},
    {{177.8, 673.4}, PerchLayer::Middle},
    {{193.45, 678.45}, PerchLayer::Middle},
    {{423.35, 76.45}, PerchLayer::Middle},
    {{542, 123.85}, PerchLayer::Middle},
    {{715.1, 224.5}, PerchLayer::Back2},
    {{1425.55, 154.1}, PerchLayer::Middle},
    {{1326.8, 79.8}, PerchLayer::Middle},
    {{1065.8, 387.3}, PerchLayer::Back2},
    {{1197.1, 160.5}, PerchLayer::Middle},
    {{1424.3, 155.55}, PerchLayer::Middle},
    {{1214.7, 363.2}, PerchLayer::Back2},
    {{229.95, 181.05}, PerchLayer::Back1},
}};

/// A big bat's place: 0 and 1 the two resting spots in the middle layer, 2 to 7 the lower ends of lianas 1
/// to 6 in their sprites, -1 none (held or flown).
inline constexpr std::array<Point, 8> kBigBatPlaces{
    {{1586, 208}, {104, 684}, {336, 978}, {478, 843}, {642, 687}, {803, 686}, {996, 833}, {1165, 971}}};
inline constexpr int kFirstLianaPlace = 2;

/// The four ways a bat can be sent off, by where it is let go.
enum Quadrant { TopLeft, TopRight, BottomLeft, BottomRight };

/// "TL", "TR", "BL" or "BR", by the point in the middle layer.
[[nodiscard]] Quadrant quadrantOf(Point released);
[[nodiscard]] std::string_view quadrantName(Quadrant quadrant);

/// The perch where a small bat's flight of that quadrant ends, by bat.
inline constexpr std::array<std::array<int, 4>, 4> kLandingPerches{{
    {6, 7, 17, 7},
    {8, 10, 9, 8},
    {11, 13, 12, 14},
    {15, 15, 15, 16},
}};

} // namespace q3::spodek1
