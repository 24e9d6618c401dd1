/*
 * Builds the waypoint graph and the table of arc types from the level's walk data, and takes
 * stretches off the path one by one.
 */
#include "game/gnome/Itinerary.h"

#include "assets/WalkData.h"

namespace q3 {

Itinerary::Itinerary(const WalkData& data) {
    for (const WalkData::Node& node : data.nodes)
        graph.addNode({static_cast<double>(node.x), static_cast<double>(node.y)});
    for (const WalkData::Arc& arc : data.arcs) {
        graph.addArc(arc.from, arc.to);
        arcTypes[{arc.from, arc.to}] = static_cast<WalkType>(arc.type);
    }
}

WalkType Itinerary::arcType(int start, int end) const {
    const auto found = arcTypes.find({start, end});
    return found == arcTypes.end() ? WalkType::Idle : found->second;
}

// Skips repeats of the current waypoint: at 3, a path of 3, 3, 5 gives the stretch from 3 to 5. A
// path of only 3 is used up and gives false.
bool Itinerary::beginStretch() {
    if (path.empty())
        return false;
    from = current;
    do {
        to = path.front();
        path.pop_front();
    } while (to == current && !path.empty());
    return to != from;
}

} // namespace q3
