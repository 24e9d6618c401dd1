#pragma once

#include "game/gnome/WalkType.h"
#include "game/pathfinding/Graph.h"

#include <deque>
#include <map>

namespace q3 {

struct WalkData;

/// The level's waypoints and where the gnome is among them. A stretch is the way between two neighbours.
struct Itinerary {
    Itinerary() = default;
    explicit Itinerary(const WalkData& data);

    [[nodiscard]] Point position(int id) const { return graph.node(id).position; }
    /// `Idle` where there is no arc.
    [[nodiscard]] WalkType arcType(int start, int end) const;
    /// Which way the walk timeline plays the current stretch: 1 if it leads to the right, else -1.
    [[nodiscard]] int direction() const { return position(from).x < position(to).x ? 1 : -1; }
    /// Makes the next waypoint of the path the end of the stretch; false when there is none.
    bool beginStretch();

    Graph graph;
    std::map<std::pair<int, int>, WalkType> arcTypes;
    /// The waypoints still to visit. It may begin with the current one.
    std::deque<int> path;
    /// Last reached or placed on, and the one before that.
    int current = kNoWaypoint;
    int previous = kNoWaypoint;
    /// The ends of the current or last stretch. Turning back in mid-stretch does not exchange them.
    int from = kNoWaypoint;
    int to = kNoWaypoint;
};

} // namespace q3
