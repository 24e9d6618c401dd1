#pragma once

#include <string_view>

// The places and names of the termite mound that its features share.
namespace q3::termiti {

// The lower path runs from the stump's hole track (0) to 9, the upper one from the stump's back track (10)
// to 18; the ladder joins 6 and 17.
inline constexpr int kLowerEdge = 0;
inline constexpr int kLowerFirst = 1;
inline constexpr int kLadderFoot = 6;
inline constexpr int kLowerLast = 9;
inline constexpr int kUpperEdge = 10;
inline constexpr int kUpperFirst = 11;
inline constexpr int kUpperWide = 12;
inline constexpr int kLadderHead = 17;
inline constexpr int kUpperLast = 18;
/// The front area round the horse skull: the egg chute's way in at 19, the stump's front track at 24.
inline constexpr int kFrontFirst = 19;
inline constexpr int kChute = 19;
inline constexpr int kFromChute = 20;
inline constexpr int kBeforeChute = 21;
inline constexpr int kFork = 22;
inline constexpr int kFrontEdge = 24;
inline constexpr int kFrontInside = 25;
inline constexpr int kLastWaypoint = 25;

inline constexpr std::string_view kAtmosphere = "Termiti/3TpTermitVenkuAtmo";
inline constexpr double kLeavingSeconds = 1.5;

} // namespace q3::termiti
