/*
 * Hands the same bytes to each reader of recorded paths, matrices and strands, and asks for frames
 * at and past the ends. Nothing is caught here, so a reader has to refuse bad bytes without
 * throwing.
 */
#include "assets/blocks/LabelledPath.h"
#include "assets/blocks/MatrixTrack.h"
#include "assets/blocks/RecordedPath.h"
#include "assets/blocks/Strands.h"
#include "fuzz/FuzzTarget.h"

using namespace q3;

namespace {

constexpr std::string_view kKey = "Fuzz/Block";

/// Every reader takes or refuses any bytes, and reads what it took up to and beyond its ends.
void readAsEveryLayout(const Ref<TimelineMemoryBlock>& block) {
    // Frame -1 lies before the start and frameCount() one past the end.
    for (const PathLayout layout : {PathLayout::Plain, PathLayout::Offset}) {
        const RecordedPath path(kKey, block, layout);
        (void)path.frame(-1);
        (void)path.frame(path.frameCount());
    }
    const LabelledPath labelled(kKey, block);
    (void)labelled.position(labelled.frameCount());
    // This one finds its number of parts in the block; those below are told it.
    const MatrixTrack tabled(kKey, block);
    for (int part = 0; part < tabled.partCount(); ++part)
        (void)tabled.matrix(tabled.frameCount(), part);
    for (int parts = 1; parts <= 3; ++parts) {
        const MatrixTrack bare(kKey, block, parts);
        (void)bare.matrix(-1, bare.partCount() - 1);
    }
    // The last point's index is -1 if a strand has no points.
    for (int count = 1; count <= 10; ++count) {
        const Strands hair(kKey, block, count);
        for (const Strands::Strand& strand : hair.strands())
            (void)strand.point(strand.frameCount(), strand.pointCount() - 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    readAsEveryLayout(make<TimelineMemoryBlock>(ByteView{data, size}));
    return 0;
}
