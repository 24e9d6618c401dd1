#pragma once

#include <string_view>

// Where timelines and the inventory bar hand their events to the game. What the help page, the lamps and the
// vessel's ring do not take goes to the current scene, and is dropped while there is none.
namespace q3 {

class DisplayObject;
class IItem;
class SensorQuad;

/// The seed (sem) hums while it is dragged.
inline constexpr std::string_view kSeedDragLoop = "Univerzal/SemKurzorLoop01";
inline constexpr double kSeedDragFadeSeconds = 0.6;

/// A label of a movie that has no callback of its own.
void onGlobalAnimLabel(DisplayObject& anim, std::string_view label);
/// A named child that a timeline has just placed.
void onGlobalAddNamedObject(DisplayObject& object);
/// A finger has taken an item. The seed and the glue only make their sounds.
void onGlobalItemDrag(IItem& item);
/// An item was let go on an enabled hotspot. True when the scene takes it over.
bool onGlobalItemReleased(IItem& item, SensorQuad& target);

} // namespace q3
