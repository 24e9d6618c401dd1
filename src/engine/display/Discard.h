#pragma once

#include "engine/display/DisplayObject.h"

#include <utility>

namespace q3 {

/// Empties the handle, and then removes and disposes what it held, if anything. A handle kept beyond that
/// would reach the next user of a pooled object.
template <class T>
void discard(Ref<T>& handle) {
    if (const Ref<T> object = std::exchange(handle, nullptr))
        object->removeAndDispose();
}

} // namespace q3
