#pragma once

#include "engine/display/Container.h"

namespace q3 {

/// Whether neither the object nor anything around it is hidden or fully transparent.
[[nodiscard]] inline bool isShown(const DisplayObject& object) {
    return object.visible() && object.alpha() > 0 && (!object.parent() || isShown(*object.parent()));
}

} // namespace q3
