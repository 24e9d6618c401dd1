#pragma once

#include <string>
#include <vector>

namespace q3 {

/// What the scene now running listens for and will never hear: each label, placed name, hotspot and walk
/// label that a feature registered and that neither the loaded packs, the gnome's way nor the hotspots have,
/// and each walk hotspot "P<n>" that does not lie over waypoint n. One line each, naming the feature.
[[nodiscard]] std::vector<std::string> findUnknownNames();

} // namespace q3
