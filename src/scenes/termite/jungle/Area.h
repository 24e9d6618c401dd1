#pragma once

#include "scenes/kit/Feature.h"

#include <string_view>

namespace q3::jungle {

/// Which hotspots are within the gnome's reach: those of the upper path, of the animals of the repeat game on
/// the right, or of the flower floors on the left with the little parrot, the hive and the tapir.
enum class Zone { Upper, Animals, Flowers };

/// The zone that reaching a walk label puts him in, if it changes it.
enum class Reach { Upper, Animals, Flowers, Unchanged };
[[nodiscard]] Reach reachOf(std::string_view walkLabel);

/// The zone he is in, kept up as he walks. Added before the features that read it, so that they hear the
/// new zone on the same label.
class Area final : public Feature {
public:
    explicit Area(ScriptedScene& scene);

    [[nodiscard]] Zone zone() const { return mZone; }
    void setZone(Zone zone) { mZone = zone; }
    /// Switches the hotspot on only while he is in that zone.
    void enableIn(Zone zone, std::string_view hotspot) const;

private:
    Zone mZone = Zone::Upper;
};

} // namespace q3::jungle
