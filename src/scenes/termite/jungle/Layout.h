#pragma once

#include <string_view>

// The places and names of the jungle that its features share.
namespace q3::jungle {

// The upper path, drawn on the farther branches, from the tea maker's side at the top left.
inline constexpr int kTeaMakerEdge = 0;
inline constexpr int kBelowEdge = 1;
/// The first waypoint that lies in the gnome's own layer.
inline constexpr int kFirstNear = 6;
/// Below this the flower floors are far away and every group sounds alike.
inline constexpr int kFirstHeard = 7;
/// The top of the big sucker, and where it lets him out at the bottom.
inline constexpr int kSuckerTop = 13;
inline constexpr int kSuckerBottom = 25;

inline constexpr std::string_view kAtmosphere = "Jungle/3TpJungleAtmo";

// The sound groups of the level: the flower floors, the animals of the repeat game and the little bird.
inline constexpr std::string_view kFlowerGroup = "Kytky";
inline constexpr std::string_view kAnimalGroup = "Opak";
inline constexpr std::string_view kBirdGroup = "Ptacek";

// Frames of the little parrot's clip that the flowers read and set: looking at flower 1 or eating its
// fruit, and the same for flower 2.
inline constexpr int kParrotEyes1 = 5;
inline constexpr int kParrotEats1 = 6;
inline constexpr int kParrotEyes2 = 1;
inline constexpr int kParrotEats2 = 2;

} // namespace q3::jungle
