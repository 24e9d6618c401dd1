#pragma once

#include "engine/core/Geometry.h"

namespace q3 {

/// The measures by which the menu is laid out, in pixels of the stage.
struct MenuMetrics {
    /// The curtain's lower strip, before any scaling.
    static constexpr double kStrip = 85;

    Point stage;
    /// 1 at 1920 x 1080.
    double scale = 1;
    /// How much more a dense screen enlarges what a finger must hit.
    double density = 1;
    /// The tabs stand in a column beside the star, not in a row along the curtain's lower edge.
    bool column = true;

    [[nodiscard]] static MenuMetrics ofStage();

    [[nodiscard]] double buttonScale() const { return scale * density; }
    /// The height of the strip that shows while the closed menu is held.
    [[nodiscard]] double strip() const { return kStrip * buttonScale(); }
    /// How far the menu comes down.
    [[nodiscard]] double maxY() const;
};

} // namespace q3
