#pragma once

#include "engine/display/Container.h"

namespace q3 {

/// The object's alpha times that of everything around it; 0 when any of them is hidden.
[[nodiscard]] inline double shownAlpha(const DisplayObject& object) {
    if (!object.visible())
        return 0;
    return object.alpha() * (object.parent() ? shownAlpha(*object.parent()) : 1);
}

/// Whether a draw would reach the object.
[[nodiscard]] inline bool isShown(const DisplayObject& object) {
    return object.onStage() && shownAlpha(object) > 0;
}

} // namespace q3
