#pragma once

#include "scenes/kit/Feature.h"

#include <string_view>
#include <vector>

namespace q3 {

/// What differs from one exit to the next.
struct ExitSite {
    /// When the way out is taken.
    enum class Trigger {
        /// On reaching the edge from inside, and so not when he is placed there.
        EdgeReached,
        /// On leaving a waypoint inside toward the edge, while he is still walking there.
        InsideLeft,
    };

    int edge = 0;
    /// The waypoints from which the edge is reached.
    std::vector<int> inside;
    /// Where it leads, and the entry tag for that scene.
    std::string_view level;
    std::string_view tag;
    Trigger trigger = Trigger::EdgeReached;
    double fadeSeconds = 0.5;
};

/// A way out through a single waypoint inside, as a row of a scene's constant table.
struct WayOut {
    int edge;
    int inside;
    std::string_view level;
    std::string_view tag;

    [[nodiscard]] ExitSite site(ExitSite::Trigger trigger, double fadeSeconds) const {
        return {.edge = edge,
                .inside = {inside},
                .level = level,
                .tag = tag,
                .trigger = trigger,
                .fadeSeconds = fadeSeconds};
    }
};

/// A way out on foot, with a fade to black.
///
///     add<Exit>(ExitSite{0, {1}, "Prasivka", "Domek"}, [] { music().stopMusic(2); }).runIn();
class Exit final : public Feature {
public:
    /// `onLeaving` comes with the fade, for the scene's sounds.
    Exit(ScriptedScene& scene, ExitSite site, std::function<void()> onLeaving);

    /// He comes in at a run as far as the first waypoint inside. While he stands there its hotspot gives way
    /// to the exit's.
    void runIn();

private:
    void leave();

    ExitSite mSite;
    std::function<void()> mOnLeaving;
};

} // namespace q3
