#pragma once

#include "assets/TimelineMemoryBlock.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace q3 {

/// A cut-out animation: for every frame, one 2D matrix (six f32: a, b, c, d, tx, ty) for each of its parts,
/// all parts of frame 0 first. The block may begin with a table of its parts (a u8 count, then per part an
/// image name and a pivot), and always has a u16 frame count before the frames.
///
/// The matrices already hold each part's pivot, since giving an object a matrix puts its pivot back at the
/// origin. A frame outside the block reads as the nearest one it holds. A refused block has no frames.
class MatrixTrack {
public:
    struct Part {
        std::string image;
        Point pivot;
    };

    static constexpr std::size_t kMatrixBytes = 24;

    MatrixTrack() = default;
    /// A block that begins with its part table.
    MatrixTrack(std::string_view key, Ref<TimelineMemoryBlock> block);
    /// A block without a table, for the `parts` parts that its player brings.
    MatrixTrack(std::string_view key, Ref<TimelineMemoryBlock> block, int parts);
    /// The block of that name in the loaded packs, with its part table.
    static MatrixTrack load(std::string_view key);
    /// The same without a table.
    static MatrixTrack load(std::string_view key, int parts);

    [[nodiscard]] bool empty() const { return mFrameCount == 0; }
    [[nodiscard]] int frameCount() const { return mFrameCount; }
    [[nodiscard]] int partCount() const { return mPartCount; }
    /// Empty for a block without a table.
    [[nodiscard]] const std::vector<Part>& parts() const { return mParts; }
    /// The identity for an empty track. Throws for a part that it lacks.
    [[nodiscard]] Matrix matrix(int frame, int part) const;

private:
    void readFrames(ByteReader& reader);
    void keepOrRefuse(bool read, Ref<TimelineMemoryBlock> block);

    Ref<TimelineMemoryBlock> mBlock;
    ByteView mFrames;
    std::vector<Part> mParts;
    int mPartCount = 0;
    int mFrameCount = 0;
};

} // namespace q3
