#pragma once

#include "model/Frames.h"

namespace q3::standin {

inline constexpr Keys kStillKeys = "at scale rotate alpha pivot";
inline constexpr Keys kMovingKeys = "motion path orbit keys";
inline constexpr Keys kMannerKeys = "turn ease";

/// Where a thing is in one frame. Scale and rotation act about its pivot.
struct Pose {
    Point offset;
    Point scale{1, 1};
    double rotation = 0;
    double alpha = 1;

    void add(const Pose& other);
    [[nodiscard]] Matrix matrix(Point pivot) const;
};

/// Which of a node's keys count. An inline movie moves inside itself, and only stands in its parent.
enum class Aspect { None, Still, Moving, Both };

/// One pose for each frame of the span.
std::vector<Pose> readPoses(const Node& node, Span span, Aspect aspect = Aspect::Both);

std::vector<std::string_view> motionNames();

} // namespace q3::standin
