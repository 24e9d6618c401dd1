#pragma once

#include "game/pathfinding/Graph.h"

#include <optional>

namespace q3 {

struct Route {
    /// The start first, the goal last; a single one when they are the same.
    std::vector<int> waypoints;
    double length = 0;
};

/// A* with the straight line as its estimate.
namespace AStarLine {

/// A shortest route; of equally short ones, the first found. An id outside the graph has no route.
std::optional<Route> find(const Graph& graph, int start, int goal);

} // namespace AStarLine
} // namespace q3
