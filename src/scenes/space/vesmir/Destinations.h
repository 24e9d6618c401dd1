#pragma once

#include "engine/core/Geometry.h"
#include "state/UfoState.h"

#include <array>
#include <span>
#include <string_view>

// The bodies as the map knows them. Each goes by the name of its hotspot.
namespace q3::vesmir {

/// A body that can be flown to.
struct Destination {
    [[nodiscard]] bool isAt(UfoState state) const;

    std::string_view hotspot;
    /// On the chart or, for a body that moves, on its sprite.
    Rect area;
    UfoState place;
    /// What a chasing vessel aims at, from the body's origin.
    Point aim;

    /// The two small moons have no close-up: the vessel lands at once in this level.
    std::string_view level;
    /// The fade, and such a moon's entry tag, when the vessel is there already.
    double stayFade = 0.8;
    std::string_view stayTag;
};

/// How the map opens with the vessel at one place.
struct Berth {
    /// The body itself, and those that are in reach at first.
    std::array<std::string_view, 3> reachable;
    /// In the same space as the body's hotspot.
    Point vesselAt;
    double chartY;
    double ringSpeed;
    double ringShift = 0;
    /// Added to the vessel's y when the chart follows it.
    double followOffset = 0;
};

[[nodiscard]] std::span<const Destination> destinations();
[[nodiscard]] const Destination& destinationAt(UfoState state);
[[nodiscard]] Berth berthAt(UfoState state, bool tailUp);

} // namespace q3::vesmir
