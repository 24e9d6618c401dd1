#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

// What a player can tell by looking at the stage.
namespace q3 {

class DisplayObject;
class SensorQuad;

/// A point of the stage, as central as can be, at which a touch lands on the object or inside it.
[[nodiscard]] std::optional<Point> findTouchPoint(const DisplayObject& object);
/// The point at those fractions of the object's bounds in its own space, so that they turn with it: {0, 0}
/// is its top left corner and {1, 1} the bottom right one, taken a hair inside.
[[nodiscard]] Point pointAt(const DisplayObject& object, Point fraction);
/// Whether a touch at that point of the stage lands on the object or inside it.
[[nodiscard]] bool touches(Point point, const DisplayObject& object);
/// The same for letting go of an item over the hotspot.
[[nodiscard]] std::optional<Point> findDropPoint(const SensorQuad& hotspot);
/// A point from which a drag moves the camera and nothing else.
[[nodiscard]] std::optional<Point> findPanPoint();
/// Why `findTouchPoint` finds nothing, or why a touch at that point misses the object.
[[nodiscard]] std::string whyUntouchable(const DisplayObject& object, std::optional<Point> at = {});

/// What the object and all that is in it show, as numbers to compare from one frame to the next: where each
/// part lies on the stage, whether it shows, how faded and tinted it is, and which frame it plays.
[[nodiscard]] std::vector<double> appearance(const DisplayObject& object);

/// What the object and all that is in it show, as numbers to compare from one frame to the next: where each
/// part lies on the stage, whether it shows, how faded and tinted it is, and which frame it plays.
[[nodiscard]] std::vector<double> appearance(const DisplayObject& object);
/// Whether the object or anything in it is shown tinted that colour.
[[nodiscard]] bool showsColour(const DisplayObject& object, Color colour);

/// The top-most object of that name, or null. The second one prefers one that a touch can reach.
[[nodiscard]] DisplayObject* findObject(std::string_view name);
[[nodiscard]] DisplayObject* findReachableObject(std::string_view name);
/// The bar's entry with that id, or the flute button; null when there is none.
[[nodiscard]] DisplayObject* findItem(std::string_view id);
[[nodiscard]] std::vector<std::string> enabledHotspots();
/// The level, the gnome, the hotspots and the items, for a person to read.
[[nodiscard]] std::string describeGame();

} // namespace q3
