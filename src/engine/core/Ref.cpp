#include "engine/core/Ref.h"

#include "engine/core/Error.h"

namespace q3 {

void RefCounted::dropRef() const {
    if (--mRefCount > 0)
        return;
    // Handles that the destructor takes and drops must not start a second destruction.
    mRefCount = 1;
    std::default_delete<const RefCounted>{}(this);
}

void throwEmptyHandle() {
    fail("Use of an empty handle");
}

void throwWrongType(const std::type_info& wanted) {
    fail("The object is not a {}", wanted.name());
}

} // namespace q3
