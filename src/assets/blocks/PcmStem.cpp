/*
 * Checks a raw sound block once, on construction, and then serves frames straight from its bytes.
 * A stem that fails a check keeps its key and layout but stays at zero frames, and span() tests
 * that count before it touches the block. at() goes through span(), so both share one range check.
 */
#include "assets/blocks/PcmStem.h"

#include "assets/Assets.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace q3 {

PcmStem PcmStem::load(std::string_view key, StemLayout layout, std::int64_t leastFrames) {
    return {key, assets().getSoundRAWMemory(key), layout, leastFrames};
}

PcmStem::PcmStem(std::string_view key, Ref<TimelineMemoryBlock> block, StemLayout layout,
                 std::int64_t leastFrames)
    : mKey(key), mLayout(layout) {
    if (!block) {
        log("[ASSETS] The stem {} is missing", key);
        return;
    }
    // The division drops a trailing part of a frame: 10 stereo bytes at 4 a frame make 2 frames.
    const auto frames = static_cast<std::int64_t>(block->length() / bytesPerFrame());
    // Even a caller that asks for zero frames or fewer needs one, since a stem of zero frames
    // counts as empty.
    if (frames < std::max<std::int64_t>(leastFrames, 1)) {
        log("[ASSETS] Refused the stem {} of {} bytes: {} frames, and {} are needed", key, block->length(),
            frames, leastFrames);
        return;
    }
    mBlock = std::move(block);
    mFrames = frames;
}

ByteView PcmStem::span(std::int64_t first, std::int64_t count) const {
    if (first < 0 || first >= mFrames || count <= 0)
        return {};
    // Comparing with what is left, instead of adding `first` and `count`, cannot overflow for a
    // huge `count`.
    const std::int64_t taken = std::min(count, mFrames - first);
    return mBlock->bytes().subspan(static_cast<std::size_t>(first) * bytesPerFrame(),
                                   static_cast<std::size_t>(taken) * bytesPerFrame());
}

StemFrame PcmStem::at(std::int64_t frame) const {
    ByteReader samples(span(frame, 1));
    if (samples.atEnd())
        return {};
    const std::int16_t left = samples.s16();
    return {left, mLayout == StemLayout::Stereo ? samples.s16() : left};
}

} // namespace q3
