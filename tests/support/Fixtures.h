#pragma once

#include "platform/Bytes.h"

#include <string_view>

namespace q3 {

/// A file of the source tree, by its path within tests/.
[[nodiscard]] Bytes readFixture(std::string_view path);

/// A literal's bytes, zeros included, without its terminator.
template <std::size_t Size>
[[nodiscard]] Bytes bytesOf(const char (&literal)[Size]) {
    return Bytes(literal, literal + Size - 1);
}

} // namespace q3
