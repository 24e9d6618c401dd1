#pragma once

#include "model/Frames.h"

namespace q3::standin {

/// Where and how the gnome stands.
struct Stance {
    Point position;
    double scale = 1;
    double tilt = 0;
};

/// The way between two waypoints.
struct Stretch {
    int from = 0;
    int to = 0;
    char type = 'w';
    bool twoWay = true;
    bool needsGround = true;
    /// From the first waypoint to the second, both included.
    std::vector<Stance> samples;
    /// Their frames count `samples` from 1.
    std::vector<Label> labels;
    Node source;

    [[nodiscard]] bool isJump() const { return type == 'j' || type == 'k'; }
};

struct Walk {
    std::vector<Stance> waypoints;
    std::vector<Stretch> stretches;
    /// The y of the water that mirrors the gnome.
    std::optional<double> waterLine;
};

Walk readWalk(const Node& node);

} // namespace q3::standin
