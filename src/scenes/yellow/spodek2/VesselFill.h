#pragma once

#include <array>
#include <string_view>

namespace q3::spodek2 {

/// The fountain vessel at the landing site as the periscope shows it.
struct VesselShape {
    std::array<bool, 6> shards{};
    /// The nozzle (sosak) sits on the spout; it lets half as much in.
    bool nozzle = false;
    bool assembled = false;
    bool holdsWater = false;
};

/// The splash that a stroke throws against the vessel, and where it stands in its holder.
struct Splash {
    std::string_view clip;
    double y = 0;
    double scaleY = 1;

    friend bool operator==(const Splash&, const Splash&) = default;
};

/// Water units that fill the vessel.
inline constexpr int kFullVessel = 10;

[[nodiscard]] Splash splashFor(const VesselShape& vessel);
/// The count after one stroke reaches the assembled vessel.
[[nodiscard]] int unitsAfterStroke(int units, bool nozzle);
/// The y of the water in the view for that count.
[[nodiscard]] double waterHeight(int units);

} // namespace q3::spodek2
