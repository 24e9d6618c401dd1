#pragma once

#include <optional>

namespace q3::jezero {

/// How the owl fidgets on its perch: each of its four levels of unrest draws where to go next.
class OwlFidget {
public:
    /// Levels 0 to 3 of the perch; whether a bubble is shown, which keeps it from flying off by itself.
    /// The answer is the step to another level of the same perch, or none when it flies off.
    [[nodiscard]] static std::optional<int> next(int level, double draw, bool bubbleShown);
};

} // namespace q3::jezero
