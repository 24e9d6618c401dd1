#pragma once

#include "engine/core/Geometry.h"
#include "game/core/camera/Camera.h"

#include <string_view>

// The places, shots and names of the key chamber that its features share.
namespace q3::klicnice {

inline constexpr int kAntennae = 4;

/// Where the rope clips, which stand for the gnome, hang from.
inline constexpr Point kRopeTop{963, 0};
/// Where the hole in the floor and its pedestal are.
inline constexpr Point kHolePlace{941, 986};

inline constexpr Shot kEntranceClose{0, 1, 0.6};
inline constexpr Shot kGoingOut{0, -1, 0};
inline constexpr Shot kPedestalClose{-0.01601423487544484, -1, 0.6};
inline constexpr Shot kKeyTaken{-0.01601423487544484, -1, 0.1};
inline constexpr Shot kBeetlesClose{-0.01601423487544484, -0.64453125, 0.18};
inline constexpr Shot kPsychoFinale{-0.01601423487544484, -1, 0.28};

// The rope clips.
inline constexpr std::string_view kRopeDown = "Q3RopeDown";
inline constexpr std::string_view kRopeHanging = "Q3RopeStat";
inline constexpr std::string_view kRopeKey = "Q3RopeKey";
inline constexpr std::string_view kRopeUp = "Q3RopeUp";
/// The hanging loop's frame at which the gnome hangs on after taking the key.
inline constexpr int kHangingAfterKey = 25;

inline constexpr std::string_view kExit = "Vychod";

inline constexpr std::string_view kNormalMusic = "Klicnice/KlicniceNormal";
inline constexpr std::string_view kPsychoMusic = "Klicnice/KlicnicePsycho";

} // namespace q3::klicnice
