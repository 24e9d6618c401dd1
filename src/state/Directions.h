#pragma once

/// Where the gnome faces, and where he points the flute. Plain numbers, because turning round is negation.
/// His direction of travel has the opposite sign: walking towards larger x, he faces `DIRECTION_RIGHT`.
namespace q3::Directions {

inline constexpr int DIRECTION_LEFT = 1;
inline constexpr int DIRECTION_RIGHT = -1;
/// Either side will do; the flute is held mostly level.
inline constexpr int DIRECTION_HORIZONTAL = 0;
/// The flute is held mostly upward.
inline constexpr int DIRECTION_UP = 2;
/// The flute is held mostly downward.
inline constexpr int DIRECTION_DOWN = 3;
/// He listens upward, every time.
inline constexpr int DIRECTION_UP_ONLY = 4;

} // namespace q3::Directions
