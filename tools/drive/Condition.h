#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace q3 {

class Player;

/// What `until` waits for: its test, and what it means for a person to read.
struct Condition {
    std::string what;
    std::function<bool()> holds;
};

/// Reads "Record.field=value", "level=NAME", "item=ID", "achievement=NAME", "waypoint=N", "hotspot=NAME",
/// "touchable=NAME", "still=NAME", "colour=NAME#RRGGBB" or "idle". A name that can never hold is refused
/// here, before any time passes.
[[nodiscard]] Condition readCondition(const Player& player, std::string_view text);

} // namespace q3
