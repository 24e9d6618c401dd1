#pragma once

#include <optional>
#include <string_view>

namespace q3::standin {

/// The value of a sum such as "100 + 40 * sin(30)"; none if it is malformed or not finite.
std::optional<double> evaluate(std::string_view text);

/// A value from 0 to 1 that looks random and is always the same for the same argument.
double noise(double argument);

} // namespace q3::standin
