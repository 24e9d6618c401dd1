#pragma once

#include "drive/Sight.h"

#include <algorithm>
#include <string>
#include <vector>

namespace q3 {

/// The hotspots that are on, apart from the backdrop, in the order of their names.
inline std::vector<std::string> hotspotsOn() {
    std::vector<std::string> names = enabledHotspots();
    std::erase(names, "BG");
    std::ranges::sort(names);
    return names;
}

} // namespace q3
