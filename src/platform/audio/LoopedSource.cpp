/*
 * Joins several passes over one reader, so that a single read() can run across the loop point
 * without a gap.
 */
#include "platform/audio/LoopedSource.h"

namespace q3 {

LoopedSource::LoopedSource(const Recording& recording, std::size_t startFrame, int passes)
    : mReader(recording.open()), mStartFrame(startFrame), mPassesLeft(passes) {
    mReader->seek(startFrame);
}

void LoopedSource::restart(std::size_t startFrame, int passes) {
    mStartFrame = startFrame;
    mPassesLeft = passes;
    mReader->seek(startFrame);
}

std::size_t LoopedSource::read(std::span<AudioFrame> frames) {
    std::size_t done = mReader->read(frames);
    // The counter drops only when a read falls short: with `passes` at 1 it reaches 0 and the
    // source ends.
    while (done < frames.size() && --mPassesLeft > 0) {
        mReader->seek(mStartFrame);
        const std::size_t count = mReader->read(frames.subspan(done));
        // A pass without frames ends the source early, since further passes from the same start
        // would be just as empty.
        if (count == 0)
            break;
        done += count;
    }
    return done;
}

} // namespace q3
