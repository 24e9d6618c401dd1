#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace q3 {

inline constexpr int kNoWaypoint = -1;

/// A one-way passage to another waypoint.
struct GraphArc {
    int node = kNoWaypoint;
    double length = 0;
};

/// A place where the gnome can stand, in the units of his layer.
struct Waypoint {
    Point position;
    std::vector<GraphArc> arcs;

    [[nodiscard]] double distanceTo(const Waypoint& other) const {
        return (other.position - position).length();
    }
};

/// A level's waypoints, numbered from 0 in the order in which they were added.
class Graph {
public:
    void addNode(Point position) { mNodes.push_back({position, {}}); }
    /// Refuses an arc with a missing end, and a second one between the same ordered pair.
    bool addArc(int from, int to);

    [[nodiscard]] int size() const { return static_cast<int>(mNodes.size()); }
    [[nodiscard]] bool contains(int id) const { return id >= 0 && id < size(); }
    /// Throws for an id that the graph does not contain.
    [[nodiscard]] const Waypoint& node(int id) const { return mNodes.at(static_cast<std::size_t>(id)); }

private:
    std::vector<Waypoint> mNodes;
};

} // namespace q3
