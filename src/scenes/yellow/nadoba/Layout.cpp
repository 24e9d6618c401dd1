/*
 * Gives the scene's features the saved record, the pump's height for the water level and insertion
 * into a layer.
 */
#include "scenes/yellow/nadoba/Layout.h"

#include "engine/display/Container.h"
#include "state/States.h"

#include <algorithm>

namespace q3::nadoba {

StatesNadoba& record() {
    return states().Nadoba;
}

bool hasWater() {
    return record().voda;
}

Point atPump(Point overWater) {
    return hasWater() ? overWater : Point{overWater.x, overWater.y + kPumpShift};
}

void insertAt(Container& layer, const Ref<DisplayObject>& object, int index) {
    // Taking the object out moves everything above it down by one, so the index counts places
    // after the removal.
    if (object->parent() == &layer)
        layer.removeChild(*object);
    layer.addChildAt(object, std::clamp(index, 0, layer.numChildren()));
}

} // namespace q3::nadoba
