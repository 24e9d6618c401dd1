/*
 * Raises a side below one unit to one, and answers a hit test with the stage itself where no child
 * is hit.
 */
#include "engine/display/Stage.h"

#include <algorithm>

namespace q3 {

void Stage::setSize(double width, double height) {
    mSize = {std::max(width, 1.0), std::max(height, 1.0)};
}

DisplayObject* Stage::hitTest(Point local) {
    DisplayObject* hit = Container::hitTest(local);
    // `TouchRouter` dereferences the result unchecked, so it must not be null.
    return hit ? hit : this;
}

} // namespace q3
