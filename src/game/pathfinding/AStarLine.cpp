/*
 * Searches a waypoint graph for a shortest route. `find` pops the cheapest open waypoint, settles
 * it, and pushes the neighbours it improves, each with its distance so far plus the straight line
 * to the goal. Once the goal itself is popped, `traceBack` follows the `prev` links into a route.
 * The working state is local to one call.
 */
#include "game/pathfinding/AStarLine.h"

#include <algorithm>
#include <utility>

namespace q3 {
namespace {

/// A binary min-heap of waypoints by estimated cost. The standard heap leaves the order of equal entries
/// to the library, and that order chooses between equally short routes.
class OpenList {
public:
    [[nodiscard]] bool empty() const { return mHeap.empty(); }

    void push(int waypoint, double estimate) {
        std::size_t at = mHeap.size();
        mHeap.push_back({waypoint, estimate});
        // An entry rises only past a strictly costlier parent, so among equals the earlier one
        // stays above.
        for (; at > 0 && cheaper(at, (at - 1) / 2); at = (at - 1) / 2)
            std::swap(mHeap[at], mHeap[(at - 1) / 2]);
    }

    int pop() {
        const int top = mHeap.front().waypoint;
        // Needs a heap that is not empty. With one entry this assigns it to itself, and the loop
        // below does not run.
        mHeap.front() = mHeap.back();
        mHeap.pop_back();
        for (std::size_t at = 0, child = 1; child < mHeap.size(); at = child, child = 2 * at + 1) {
            if (child + 1 < mHeap.size() && cheaper(child + 1, child))
                ++child;
            if (!cheaper(child, at))
                break;
            std::swap(mHeap[at], mHeap[child]);
        }
        return top;
    }

private:
    struct Entry {
        int waypoint;
        double estimate;
    };

    [[nodiscard]] bool cheaper(std::size_t a, std::size_t b) const {
        return mHeap[a].estimate < mHeap[b].estimate;
    }

    std::vector<Entry> mHeap;
};

/// What the search knows of one waypoint.
struct Visit {
    double distance = 0;
    int prev = kNoWaypoint;
    bool marked = false;
};

Route traceBack(const std::vector<Visit>& visits, int goal) {
    Route route{{}, visits[goal].distance};
    for (int id = goal; id != kNoWaypoint; id = visits[id].prev)
        route.waypoints.push_back(id);
    std::ranges::reverse(route.waypoints);
    return route;
}

} // namespace

std::optional<Route> AStarLine::find(const Graph& graph, int start, int goal) {
    if (!graph.contains(start) || !graph.contains(goal))
        return std::nullopt;

    std::vector<Visit> visits(graph.size());
    OpenList open;
    open.push(start, 0);
    while (!open.empty()) {
        const int id = open.pop();
        // A waypoint reached again by a shorter way is pushed twice; the first pop settles it and
        // later ones are dropped.
        if (std::exchange(visits[id].marked, true))
            continue;
        if (id == goal)
            return traceBack(visits, goal);

        for (const GraphArc& arc : graph.node(id).arcs) {
            Visit& target = visits[arc.node];
            const double distance = visits[id].distance + arc.length;
            // Without a `prev` the target is unreached, and its distance of 0 means nothing. The
            // start has none either, but is marked before this.
            if (target.marked || (target.prev != kNoWaypoint && distance >= target.distance))
                continue;
            target = {distance, id};
            open.push(arc.node, distance + graph.node(arc.node).distanceTo(graph.node(goal)));
        }
    }
    return std::nullopt;
}

} // namespace q3
