/*
 * Keeps the throw here, so `Current.h` needs no `Error.h`.
 */
#include "engine/core/Current.h"

#include "engine/core/Error.h"

namespace q3 {

void throwNoInstance(const std::type_info& type) {
    fail("No {} exists now", type.name());
}

} // namespace q3
