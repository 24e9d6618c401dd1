#pragma once

#include <string_view>

// Where timelines hand their events to the game. What the help page, the lamps and the vessel's ring do not
// take goes to the current scene, and is dropped while there is none.
namespace q3 {

class DisplayObject;

/// A label of a movie that has no callback of its own.
void onGlobalAnimLabel(DisplayObject& anim, std::string_view label);
/// A named child that a timeline has just placed.
void onGlobalAddNamedObject(DisplayObject& object);

} // namespace q3
