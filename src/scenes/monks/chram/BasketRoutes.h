#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace q3::chram {

// Frames of the basket gnome's movie ("Skritek"): each a place or a whole passage between places.
inline constexpr int kNoBasketGnome = 1;
inline constexpr int kOutOfHatch = 2;
inline constexpr int kDownHatch = 3;
inline constexpr int kAtHatchSide = 4;
inline constexpr int kPickingUp = 5;
inline constexpr int kAtBasketPlace = 6;
inline constexpr int kToStoveSide = 7;
inline constexpr int kReachingStove = 8;
inline constexpr int kAtStove = 9;
inline constexpr int kEmptying = 10;
inline constexpr int kLeavingStove = 11;
inline constexpr int kLeavingStoveOn = 12;
inline constexpr int kCarryingHome = 13;
inline constexpr int kPuttingDown = 14;
inline constexpr int kPlaceToHatch = 15;
inline constexpr int kHatchToStove = 16;

/// The passages that take the basket gnome from where he stands toward a touched hotspot: the frame to show
/// now and the entries to queue after it. A queue's last entry may be a waypoint given negated, where the
/// ordinary gnome takes over and walks on (0: no walk).
struct BasketRoute {
    int show = 0;
    std::vector<int> then;

    friend bool operator==(const BasketRoute&, const BasketRoute&) = default;
};

/// None from a frame in which he is between places. `full` says whether the basket holds droppings,
/// `cont` is the negated waypoint to walk to afterwards.
[[nodiscard]] std::optional<BasketRoute> basketRoute(int frame, std::string_view hotspot, bool full,
                                                     int cont);

/// The frame that a saved one is shown as on entry: a passage that has nothing to move him on from a
/// restore is shown as the place he was leaving or reaching.
[[nodiscard]] int restoredBasketFrame(int saved);

/// Where the hidden gnome waits while the basket gnome shows this frame; none where he stays put.
[[nodiscard]] std::optional<int> parkedWaypoint(int frame);

} // namespace q3::chram
