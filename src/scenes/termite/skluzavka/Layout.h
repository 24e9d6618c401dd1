#pragma once

#include "assets/timeline/TimelineMovie.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "game/core/camera/Camera.h"
#include "scenes/termite/skluzavka/VajcoPad.h"

#include <array>
#include <string_view>

// The places, shots and clips of the egg chute that its features share.
namespace q3::skluzavka {

// The lower tunnels are 0 to 8, the upper ones 9 to 14; the plug lies between 8 and 11.
inline constexpr int kLeftEdge = 0;
inline constexpr int kLeftInside = 1;
inline constexpr int kLowerLast = 8;
/// The lever platform, beside the chute's top.
inline constexpr int kPlatform = 9;
inline constexpr int kBelowPlug = 11;
inline constexpr int kRightInside = 13;
inline constexpr int kRightEdge = 14;

/// Whether the waypoint lies in the lower tunnels.
[[nodiscard]] constexpr bool lowerHalf(int waypoint) {
    return waypoint <= kLowerLast;
}

// The gnome's places in the drawing order of the front layer.
inline constexpr int kInTunnel = 1;
inline constexpr int kInFront = 6;

/// The platform, seen from close by.
inline constexpr Shot kPlatformShot{1, -0.155, 0.04};

inline constexpr std::string_view kAtmosphere = "Skluzavka/3TpTermitVnitrekAtmo";

/// The clips of the front layer that several features drive, set while the display list is built.
struct Clips {
    Ref<Container> front;
    Ref<VajcoPad> egg;
    Ref<TimelineMovie> plug;
    Ref<TimelineMovie> chamber;
    /// The three termites at the chute's end, left to right.
    std::array<Ref<TimelineMovie>, 3> endTermites;
    Ref<TimelineMovie> middleTermite;
    Ref<TimelineMovie> feedingTermite;
    Ref<TimelineMovie> fedMushroom;
    Ref<TimelineMovie> treadingTermite;
    Ref<TimelineMovie> mechanism;
    Ref<TimelineMovie> suckingMushroom;
    std::array<Ref<TimelineMovie>, 4> flaps;
    std::array<Ref<TimelineMovie>, 4> levers;
    Ref<TimelineMovie> bell;
    Ref<Image> draggedEgg;
};

/// The clip's first child, the movie that plays its state; null, with a line in the log, when it has none.
TimelineMovie* firstMovie(const DisplayObject* clip, std::string_view what);

/// A movie that a clip placed, or null with a line in the log when none has been placed yet.
TimelineMovie* placed(const Ref<TimelineMovie>& movie, std::string_view what);

/// The movie that sent a label, or its parent.
TimelineMovie* asMovie(DisplayObject* object);
TimelineMovie* parentMovie(DisplayObject& sender);

} // namespace q3::skluzavka
