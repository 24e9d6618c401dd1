#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>
#include <utility>

// The pieces that steps are written in. What cannot be read is an error that quotes it.
namespace q3 {

/// What stands before the first colon, and all that follows it.
[[nodiscard]] std::pair<std::string_view, std::string_view> splitStep(std::string_view text);

/// A whole number within the limits; `what` names it in the error, as in "a number of frames".
[[nodiscard]] int readInteger(std::string_view text, int lowest, int highest, std::string_view what);
/// "X,Y", as finite numbers.
[[nodiscard]] Point readPoint(std::string_view text);

/// "NAME" or "NAME@FX,FY", with fractions from 0 to 1.
struct TargetText {
    std::string_view name;
    std::optional<Point> fraction;
};
[[nodiscard]] TargetText readTarget(std::string_view text);

} // namespace q3
