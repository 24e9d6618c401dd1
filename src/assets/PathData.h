#pragma once

#include "engine/core/Ref.h"
#include "engine/core/StringMap.h"

#include <string_view>
#include <vector>

namespace q3 {

/// A recorded flight of one of a scene's objects. The tracks are upsampled like those of `WalkData`, are
/// equally long, and count their frames from 0.
class PathData final : public RefCounted {
public:
    /// `frame` counts from 1, as in the file.
    void addLabelAt(int frame, std::string_view name);
    /// Empty on a frame without a label.
    [[nodiscard]] std::string_view labelAt(int index) const;
    /// 0 for a label that the path lacks.
    [[nodiscard]] int indexOf(std::string_view label) const;
    [[nodiscard]] int frameCount() const { return static_cast<int>(x.size()); }

    /// Empties the path for everyone who shares it.
    void dispose();

    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> scaleX;
    std::vector<double> scaleY;
    std::vector<double> rotation;

private:
    std::map<int, std::string> mLabelAtNames;
    StringMap<int> mLabelNumbersAt;
};

} // namespace q3
