#pragma once

#include "assets/TimelineMemoryBlock.h"
#include "engine/core/Geometry.h"
#include "engine/core/StringMap.h"

#include <map>
#include <optional>

namespace q3 {

/// A track with named frames: a u16 frame count, the x of every frame, then the y of every frame (f32), then
/// a u16 label count and per label its frame (u16, from 0) and name. Where two labels name one frame, the
/// later one is that frame's label, and the earlier can still be looked up.
///
/// A frame outside the block reads as the nearest one it holds. A refused block has no frames and no labels.
class LabelledPath {
public:
    LabelledPath() = default;
    LabelledPath(std::string_view key, Ref<TimelineMemoryBlock> block);
    /// The block of that name in the loaded packs.
    static LabelledPath load(std::string_view key);

    [[nodiscard]] bool empty() const { return mFrameCount == 0; }
    [[nodiscard]] int frameCount() const { return mFrameCount; }
    /// The origin for an empty path.
    [[nodiscard]] Point position(int frame) const;
    /// Null for a frame without a label.
    [[nodiscard]] const std::string* labelAt(int frame) const;
    /// Where two labels have the name, the later one's frame.
    [[nodiscard]] std::optional<int> frameOf(std::string_view label) const;

private:
    Ref<TimelineMemoryBlock> mBlock;
    ByteView mXs;
    ByteView mYs;
    std::map<int, std::string> mLabelsAt;
    StringMap<int> mFrameOf;
    int mFrameCount = 0;
};

} // namespace q3
