#pragma once

#include <cstdint>

namespace q3 {

/// `Auto` takes the parent's mode.
enum class BlendMode : std::uint8_t { Auto, Normal, Add, Screen, Multiply };

} // namespace q3
