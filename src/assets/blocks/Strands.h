#pragma once

#include "assets/TimelineMemoryBlock.h"
#include "engine/core/Geometry.h"

#include <vector>

namespace q3 {

/// Recorded hair: strands one after another, each a u16 frame count, a u16 point count (1 to 18), then
/// frame by frame its points from the root to the tip as f32 x and y. The block does not say how many
/// strands it holds; its reader knows.
///
/// A frame outside a strand reads as the nearest one it holds. A refused block has no strands.
class Strands {
public:
    static constexpr int kMostPoints = 18;

    class Strand {
    public:
        Strand(int frames, int points, ByteView data) : mFrames(frames), mPoints(points), mData(data) {}

        [[nodiscard]] int frameCount() const { return mFrames; }
        [[nodiscard]] int pointCount() const { return mPoints; }
        /// Throws for a point that the strand lacks.
        [[nodiscard]] Point point(int frame, int index) const;

    private:
        int mFrames;
        int mPoints;
        ByteView mData;
    };

    Strands() = default;
    Strands(std::string_view key, Ref<TimelineMemoryBlock> block, int strands);
    /// The block of that name in the loaded packs.
    static Strands load(std::string_view key, int strands);

    [[nodiscard]] bool empty() const { return mStrands.empty(); }
    [[nodiscard]] const std::vector<Strand>& strands() const { return mStrands; }

private:
    Ref<TimelineMemoryBlock> mBlock;
    std::vector<Strand> mStrands;
};

} // namespace q3
