#pragma once

#include "game/core/camera/Camera.h"

#include <string_view>

namespace q3 {
class Container;
class TimelineMovie;
struct StatesHoubar;
} // namespace q3

// What the glade's features share.
namespace q3::houbar {

// Waypoints.
inline constexpr int kStumpPlace = 5;
inline constexpr int kSpiritPlace = 10;
inline constexpr int kBelowSpiritPlace = 16;

inline constexpr Point kStump{1310.5, 730.7};
/// Of the patch of mushrooms for picking.
inline constexpr Point kPatch{876, 198};

inline constexpr Shot kTowardStump{-0.7804347826086957, -0.99625, 0.24};

inline constexpr std::string_view kAtmosphere = "Houbar/05AtmosferaHoubar";
inline constexpr std::string_view kMusic = "Houbar/05HoubarHudba";
/// The sound group of the picker's noises.
inline constexpr std::string_view kPickerSounds = "Houbar";

[[nodiscard]] StatesHoubar& record();
/// The mushrooms have grown and the picker has yet to gather them.
[[nodiscard]] bool harvestPending();

/// A movie at that index of the layer, whose labels go to the scene.
TimelineMovie& addClip(Container& layer, int index, std::string_view name, Point position);

} // namespace q3::houbar
