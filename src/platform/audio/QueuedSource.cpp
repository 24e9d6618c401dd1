/*
 * A locked buffer between two threads: push() appends, and read() copies from mNext onwards.
 * Frames already read stay in the vector until the next push() erases them.
 */
#include "platform/audio/QueuedSource.h"

#include <algorithm>

namespace q3 {

void QueuedSource::push(std::span<const AudioFrame> frames, std::size_t backlog) {
    const std::lock_guard lock(mMutex);
    // With 1000 frames held, mNext at 400 and a backlog of 500, 600 are unread and the newest 500
    // stay.
    const std::size_t kept = std::min(mFrames.size() - mNext, backlog);
    mFrames.erase(mFrames.begin(), mFrames.end() - static_cast<std::ptrdiff_t>(kept));
    mNext = 0;
    mFrames.insert(mFrames.end(), frames.begin(), frames.end());
}

void QueuedSource::close() {
    const std::lock_guard lock(mMutex);
    mClosed = true;
}

std::size_t QueuedSource::read(std::span<AudioFrame> frames) {
    const std::lock_guard lock(mMutex);
    const std::size_t count = std::min(frames.size(), mFrames.size() - mNext);
    std::ranges::copy(std::span(mFrames).subspan(mNext, count), frames.begin());
    std::ranges::fill(frames.subspan(count), AudioFrame{});
    mNext += count;
    // While open it claims the full length, silence included, because a short count would end the
    // voice.
    return mClosed ? count : frames.size();
}

} // namespace q3
