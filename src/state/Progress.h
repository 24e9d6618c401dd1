#pragma once

#include "state/Records.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

namespace q3 {

/// The steps that the master volume can be set to.
inline constexpr std::array kMasterVolumeLevels = {0.0, 0.2, 0.5, 1.0, 1.8};

/// The part of `States` that saves carry, as a plain value. A default one is a new game.
struct Progress : Records {
    /// The level that the save being loaded names; otherwise empty.
    std::string levelName;
    /// The waypoint at which the gnome (skret) enters a scene when no entry tag places him.
    int skretFromId = 1;
    /// The waypoint to which he then walks on, or -1.
    int skretToId = 1;

    /// The music that the next scene resumes after a load; otherwise empty.
    std::string musicName;
    double musicVolume = std::numeric_limits<double>::quiet_NaN();
    /// In milliseconds.
    double musicStart = std::numeric_limits<double>::quiet_NaN();

    /// Milliseconds played up to the last load.
    double gameTime = 0;
    /// The `UfoState` of a save made in space (vesmir); 0 until one is loaded.
    int vesmirState = 0;
    double masterVolume = 1;

    /// The inventory's item ids, oldest first.
    std::vector<std::string> items;
    /// The achievements earned, oldest first.
    std::vector<std::string> achievements;

    [[nodiscard]] bool hasAchievement(std::string_view name) const {
        return std::ranges::find(achievements, name) != achievements.end();
    }
};

} // namespace q3
