#pragma once

#include "assets/TimelineMemoryBlock.h"
#include "engine/core/Geometry.h"

namespace q3 {

/// How a recorded path block begins. A block does not say; its reader knows.
enum class PathLayout {
    Plain,  ///< the frame count first
    Offset, ///< an x and y offset for the player's own place, then the frame count
};

/// A walk recorded frame by frame: a u16 frame count, then a position and a rotation (three f32) per frame.
/// A frame outside the block reads as the nearest one it holds. A refused block has no frames.
class RecordedPath {
public:
    struct Frame {
        Point position;
        double rotation = 0;
    };

    static constexpr std::size_t kFrameBytes = 12;

    RecordedPath() = default;
    RecordedPath(std::string_view key, Ref<TimelineMemoryBlock> block, PathLayout layout);
    /// The block of that name in the loaded packs.
    static RecordedPath load(std::string_view key, PathLayout layout);

    [[nodiscard]] bool empty() const { return mFrameCount == 0; }
    [[nodiscard]] int frameCount() const { return mFrameCount; }
    /// Zero for the plain layout.
    [[nodiscard]] Point offset() const { return mOffset; }
    /// At the origin for an empty path.
    [[nodiscard]] Frame frame(int index) const;

private:
    Ref<TimelineMemoryBlock> mBlock;
    ByteView mFrames;
    Point mOffset;
    int mFrameCount = 0;
};

} // namespace q3
