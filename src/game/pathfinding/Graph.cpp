/*
 * Adds one-way arcs between waypoints that already exist, measuring each arc as the straight line
 * between its two ends.
 */
#include "game/pathfinding/Graph.h"

#include <algorithm>

namespace q3 {

bool Graph::addArc(int from, int to) {
    if (!contains(from) || !contains(to))
        return false;
    Waypoint& start = mNodes[static_cast<std::size_t>(from)];
    if (std::ranges::find(start.arcs, to, &GraphArc::node) != start.arcs.end())
        return false;
    start.arcs.push_back({to, start.distanceTo(node(to))});
    return true;
}

} // namespace q3
