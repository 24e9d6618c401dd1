/*
 * Adds a looped recording to a mix, moving its volume by a fixed step per frame. Switching sets
 * the step and a count of requests, and each mixInto uses up one.
 */
#include "game/gui/achievements/AchievementSound.h"

namespace q3 {

namespace {

constexpr int kRampUpRequests = 5;
constexpr double kFullLevel = 32767;

} // namespace

AchievementSound::AchievementSound(std::string_view name, Ref<TimelineMemoryBlock> block) : mName(name) {
    if (block && block->length() >= BYTES_PER_LOOP)
        mBlock = std::move(block);
}

void AchievementSound::switchOn() {
    mPlaying = mMixed = true;
    mRampRequests = kRampUpRequests;
    mVolumeStep = (1 - mVolume) / (kRampUpRequests * SAMPLES);
}

// Switching off spans 4 * 3072 = 12288 frames against 12290 steps, which leaves 2/12290 of the
// volume.
void AchievementSound::rampDown(int requests, double steps) {
    mPlaying = false;
    mRampRequests = requests;
    mVolumeStep = -mVolume / steps;
}

void AchievementSound::mixInto(std::span<Frame, SAMPLES> frames, std::size_t offset) {
    if (mBlock) {
        const ByteView loop = mBlock->bytes().first(BYTES_PER_LOOP);
        ByteReader samples(loop.subspan(offset));
        for (Frame& frame : frames) {
            // From offset 761856 there are 7888 bytes left, or 1972 frames; the other 1100 come
            // from the loop's start.
            if (samples.atEnd())
                samples = ByteReader(loop);
            mVolume += mVolumeStep;
            frame.left += samples.s16() * mVolume / kFullLevel;
            frame.right += samples.s16() * mVolume / kFullLevel;
        }
    }
    // Counted without a block too, so a silent loop also ends its ramp.
    endRequest();
}

// The request after the ramp is still mixed, and then a switched-off loop drops out.
void AchievementSound::endRequest() {
    if (mRampRequests == 0)
        mMixed = mPlaying;
    else if (--mRampRequests == 0)
        mVolumeStep = 0;
}

} // namespace q3
