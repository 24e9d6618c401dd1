/*
 * Stores the target and its ancestors, target first, when the target is set, so later changes to
 * the tree do not alter the answers.
 */
#include "engine/input/Touch.h"

#include "engine/display/Container.h"

#include <algorithm>

namespace q3 {

bool Touch::isTouching(const DisplayObject& object) const {
    return std::find(mChain.begin(), mChain.end(), &object) != mChain.end();
}

void Touch::setTarget(DisplayObject* target) {
    mChain.clear();
    for (DisplayObject* object = target; object; object = object->parent())
        mChain.emplace_back(object);
}

} // namespace q3
