#pragma once

#include "game/core/camera/Camera.h"

// Where the camera looks in the tent. The zooms grow with the screen's density, but not on an ultra-wide one.
namespace q3::cajovnik {

/// The whole tent, from the seat.
[[nodiscard]] Shot tentView();
/// Close on the kettle, while he listens and plays there.
[[nodiscard]] Shot kettleView();
/// Low on the tent, for a talk with the tea maker.
[[nodiscard]] Shot talkView();

} // namespace q3::cajovnik
