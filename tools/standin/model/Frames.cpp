/*
 * Turns frame texts and lists of labels into frame numbers. readLabels() splits each item with
 * splitTimed(), reads the given frames with readFrame() and fills the gaps between them. It does
 * not refuse two labels on one frame; checkOneLabelPerFrame() is a separate call for that.
 */
#include "model/Frames.h"

#include <cmath>
#include <map>

namespace q3::standin {

int readFrame(const Node& node, Span reach, Span limits) {
    const std::string& text = node.text();
    int frame = reach.last;
    if (text.ends_with('%')) {
        const double share = node.withText(text.substr(0, text.size() - 1)).number() / 100;
        // With a reach of 1 to 25, "50%" is 1 + 0.5 * 24 = 13.
        frame = reach.first + static_cast<int>(std::lround(share * (reach.last - reach.first)));
    } else if (text != "end") {
        frame = node.integer(-kMostFrames, kMostFrames);
        // A negative number counts back from the end: "-6" is 19 if the last frame is 25.
        frame += frame < 0 ? reach.last : 0;
    }
    if (!limits.contains(frame))
        node.fail("frame {} is not among the frames {} to {}", text, limits.first, limits.last);
    return frame;
}

Timed splitTimed(const Node& node) {
    const std::string& text = node.text();
    const auto sign = text.rfind('@');
    if (sign == std::string::npos)
        return {node, std::nullopt};
    return {node.withText(text.substr(0, sign)), node.withText(text.substr(sign + 1))};
}

std::vector<Label> readLabels(const std::vector<Node>& items, Span reach, Span limits) {
    std::vector<Label> labels;
    std::size_t placed = 0;
    int from = reach.first - 1;
    const auto spreadUpTo = [&](int to) {
        const auto steps = static_cast<double>(labels.size() - placed);
        // The last label of the group lands exactly on `to`. Three labels between 0 and 10 get the
        // frames 4, 7 and 10.
        for (int step = 1; placed < labels.size(); ++placed, ++step)
            labels[placed].frame = from + static_cast<int>(std::ceil((to - from) * step / steps));
        from = to;
    };
    for (const Node& item : items) {
        const auto [name, when] = splitTimed(item);
        // Added before the spreading, so that a label with a frame closes its group and lands on
        // that frame.
        labels.push_back({0, name.text(), item});
        if (when)
            spreadUpTo(readFrame(*when, reach, limits));
    }
    spreadUpTo(reach.last);
    for (const Label& label : labels)
        if (!limits.contains(label.frame))
            label.source.fail("no frame is left for label '{}'", label.name);
    return labels;
}

void checkOneLabelPerFrame(const std::vector<Label>& labels) {
    std::map<int, std::string_view> names;
    for (const Label& label : labels)
        if (const auto [other, added] = names.emplace(label.frame, label.name); !added)
            label.source.fail("labels '{}' and '{}' are both on frame {}", other->second, label.name,
                              label.frame);
}

} // namespace q3::standin
