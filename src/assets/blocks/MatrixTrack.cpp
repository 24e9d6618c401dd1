/*
 * Parses a block of per-frame part matrices and looks single matrices up in it. Both constructors
 * settle the part count first, from the block's table or from the caller, then share readFrames,
 * which sizes the frame data by that count. keepOrRefuse ends either path with a whole track or an
 * empty one, and matrix() decodes its record from the stored bytes at each call.
 */
#include "assets/blocks/MatrixTrack.h"

#include "assets/blocks/CheckedBlock.h"
#include "engine/core/Error.h"

namespace q3 {

namespace {

constexpr std::string_view kKind = "matrix track";

} // namespace

MatrixTrack::MatrixTrack(std::string_view key, Ref<TimelineMemoryBlock> block) {
    const bool read = readCheckedBlock(kKind, key, block.get(), [&](ByteReader& reader) {
        mPartCount = reader.u8();
        for (int part = 0; part < mPartCount; ++part) {
            const std::string image(reader.text());
            const Point pivot{reader.f32(), reader.f32()};
            mParts.push_back({image, pivot});
        }
        readFrames(reader);
    });
    keepOrRefuse(read, std::move(block));
}

MatrixTrack::MatrixTrack(std::string_view key, Ref<TimelineMemoryBlock> block, int parts) {
    const bool read = readCheckedBlock(kKind, key, block.get(), [&](ByteReader& reader) {
        mPartCount = parts;
        readFrames(reader);
    });
    keepOrRefuse(read, std::move(block));
}

MatrixTrack MatrixTrack::load(std::string_view key) {
    return {key, findBlock(key)};
}

MatrixTrack MatrixTrack::load(std::string_view key, int parts) {
    return {key, findBlock(key), parts};
}

void MatrixTrack::readFrames(ByteReader& reader) {
    // A caller's count may be zero or negative, and must stop here before the multiplication below
    // turns it into a huge unsigned size.
    if (mPartCount <= 0)
        fail("it has no parts");
    mFrameCount = reader.u16();
    if (mFrameCount == 0)
        fail("it has no frames");
    mFrames = takeItems(reader, static_cast<std::size_t>(mFrameCount) * mPartCount, kMatrixBytes,
                        fmt::format("{} frames of {} parts", mFrameCount, mPartCount));
}

// mFrames is a view, so the track has to hold the block too. A refused read may have left parts
// and counts behind, which the reset clears.
void MatrixTrack::keepOrRefuse(bool read, Ref<TimelineMemoryBlock> block) {
    if (read)
        mBlock = std::move(block);
    else
        *this = {};
}

Matrix MatrixTrack::matrix(int frame, int part) const {
    if (empty())
        return {};
    if (part < 0 || part >= mPartCount)
        fail("A matrix track of {} parts has no part {}", mPartCount, part);
    // With 3 parts, frame 2 and part 1 give record 2 * 3 + 1 = 7, whose 24 bytes start at byte
    // 168.
    const std::size_t record = static_cast<std::size_t>(clampedFrame(frame, mFrameCount)) * mPartCount + part;
    ByteReader reader(mFrames.subspan(record * kMatrixBytes, kMatrixBytes));
    Matrix m;
    for (double* field : {&m.a, &m.b, &m.c, &m.d, &m.tx, &m.ty})
        *field = reader.f32();
    return m;
}

} // namespace q3
