#pragma once

#include <string>
#include <vector>

namespace q3 {

struct FrameCost;

/// How the running game stands, as one JSON object.
[[nodiscard]] std::string jsonReport(const std::vector<std::string>& errors,
                                     const std::vector<std::string>& fallbacks, const FrameCost& cost);
/// For a game that could not even be started.
[[nodiscard]] std::string jsonReport(const std::string& startupError);

} // namespace q3
