#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace q3 {

/// A label of an upsampled track. Frames count from 1; 0 stands for no frame.
struct TrackLabel {
    int frame = 0;
    std::string name;

    friend bool operator==(const TrackLabel&, const TrackLabel&) = default;
};

/// Where the gnome can walk in one scene, as its pack gives it. Every track is upsampled: n stored samples
/// make 2n frames, with midpoints in between and the last sample repeated.
struct WalkData {
    struct Node {
        int x = 0;
        int y = 0;
    };

    /// One direction only. Both ends are known to be nodes.
    struct Arc {
        std::uint8_t type = 0;
        int from = 0;
        int to = 0;
    };

    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> scale;
    std::vector<double> rotation;

    /// Empty when the scene shows no reflection. The file does not tie their length to the main tracks'.
    std::vector<double> reflectionX;
    std::vector<double> reflectionY;
    std::vector<double> reflectionRotation;

    /// In file order. No frame lies beyond the main tracks.
    std::vector<TrackLabel> labelsAt;
    std::vector<TrackLabel> labelsLeft;
    std::vector<TrackLabel> labelsRight;

    /// Node k is waypoint k.
    std::vector<Node> nodes;
    std::vector<Arc> arcs;
};

} // namespace q3
