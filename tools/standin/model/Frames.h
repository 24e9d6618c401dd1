#pragma once

#include "manifest/Node.h"

#include <optional>

namespace q3::standin {

inline constexpr int kMostFrames = 65535;

/// Frames from `first` to `last`, both included.
struct Span {
    int first = 1;
    int last = 1;

    [[nodiscard]] int length() const { return last - first + 1; }
    [[nodiscard]] bool contains(int frame) const { return frame >= first && frame <= last; }
};

/// Reads "12", "end", "50%" or "-6". All but a plain number are measured in `reach`; the result lies in
/// `limits`.
int readFrame(const Node& node, Span reach, Span limits);

/// The two sides of "Name@frame".
struct Timed {
    Node what;
    std::optional<Node> when;
};

Timed splitTimed(const Node& node);

struct Label {
    int frame = 0;
    std::string name;
    Node source;
};

/// Reads ["A", "B@12", "C"]. Labels without a frame are spread evenly between their neighbours, and a last
/// one stands on the last frame of `reach`.
std::vector<Label> readLabels(const std::vector<Node>& items, Span reach, Span limits);

/// Fails if two labels share a frame.
void checkOneLabelPerFrame(const std::vector<Label>& labels);

} // namespace q3::standin
