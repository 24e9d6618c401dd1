#pragma once

namespace q3 {

/// Whether a change is shown on its way or made in one step.
enum class Motion { Animated, AtOnce };

} // namespace q3
