#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace q3::termite {

/// One frame of a termite's route: where it stands, relative to the route's origin, and how it is turned.
struct RouteFrame {
    double x = 0;
    double y = 0;
    /// In radians, within -pi..pi; 0 walks to the right.
    double rotation = 0;
};

/// What a route is known by: its place in the layer, the termites that may walk it, the frames at which
/// it acts, and the course of its frames.
struct RouteRow {
    int pathId;
    Point origin;
    std::vector<int> termitTypes;
    int mFrameAkce1;  ///< the tap area comes on, walking forward
    int mFrameAkce2;  ///< it goes off, walking forward
    int mFrameAkce3;  ///< it goes off, walking back
    int mFrameAkce4;  ///< during the finale a termite stares here, or turns here first on its way back
    int mFrameZirani; ///< the stare frame; -1 for none
    int frames;
};

/// The nine routes, for paths 2 to 10.
[[nodiscard]] const std::vector<RouteRow>& routeRows();
/// Throws for a path that has none.
[[nodiscard]] const RouteRow& routeRow(int pathId);
/// The frames of a route, frame 1 first. Made once from each route's ends, speeds and edge, and kept.
[[nodiscard]] const std::vector<RouteFrame>& routeFrames(int pathId);

} // namespace q3::termite
