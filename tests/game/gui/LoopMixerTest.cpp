/*
 * Drives LoopMixer with synthetic loops and judges it by the frames it appends. Each right-hand
 * sample carries its frame number, so a test can read from the mixed output which position of a
 * loop was playing. Ramps are measured on the constant left channel, and the end of the sound by
 * how many frames come back.
 */
#include "game/gui/achievements/LoopMixer.h"

#include "engine/core/ByteWriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace q3 {
namespace {

constexpr std::size_t kLoopFrames = 192436;
constexpr std::size_t kRequest = 3072;

/// Full level on the left; on the right each frame's number, which starts over at 30000.
Ref<TimelineMemoryBlock> countingLoop(std::size_t frames = kLoopFrames) {
    ByteWriter bytes;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        bytes.u16(32767);
        // Staying below 32768 keeps the number positive as a signed 16-bit sample.
        bytes.u16(static_cast<std::uint16_t>(frame % 30000));
    }
    return make<TimelineMemoryBlock>(bytes.data());
}

// The mixer appends to the vector and adds nothing once the sound has ended, so the size shows how
// many requests were still answered.
std::vector<AudioFrame> mix(LoopMixer& mixer, int requests, double gain = 1) {
    std::vector<AudioFrame> frames;
    for (int request = 0; request < requests; ++request)
        mixer.mix(frames, gain);
    return frames;
}

TEST(LoopMixerTest, ALoopRampsUpAndDownOverWholeRequestsAndThenEndsTheSound) {
    LoopMixer mixer({{"A", countingLoop()}});
    mixer.find("A")->switchOn();
    const auto up = mix(mixer, 6, 0.5);
    // The ramp spans 15360 frames, which is five requests of 3072, so the sixth request is at full
    // gain throughout.
    EXPECT_FLOAT_EQ(up.front().left, 0.5F / 15360);
    EXPECT_FLOAT_EQ(up[15359].left, 0.5F);
    EXPECT_FLOAT_EQ(up.back().left, 0.5F);

    mixer.find("A")->switchOff();
    const auto down = mix(mixer, 20);
    EXPECT_EQ(down.size(), 5 * kRequest);
    EXPECT_NEAR(down.back().left, 2.0 / 12290, 1e-8);

    mixer.find("A")->switchOn();
    mix(mixer, 5);
    mixer.fadeOutAll();
    EXPECT_EQ(mix(mixer, 20).size(), 11 * kRequest);
}

TEST(LoopMixerTest, LoopsStayInStepAndWrapAtTheCommonLengthWhateverTheirOwn) {
    LoopMixer mixer({{"A", countingLoop()}, {"Long", countingLoop(kLoopFrames + 500)}});
    mixer.find("A")->switchOn();
    mix(mixer, 30);
    mixer.find("Long")->switchOn();
    mix(mixer, 32);
    // The 62 requests before this one used 62 * 3072 = 190464 frames, leaving 1972 of the common
    // 192436. Index 1971 is thus the last frame, 1972 is frame 0, and 3072 is frame 1100.
    const auto frames = mix(mixer, 2);
    // Both loops are at full level and in step, so their equal samples add up to twice the number.
    const auto numberAt = [&](std::size_t index) { return std::lround(frames[index].right * 32767 / 2); };
    EXPECT_EQ(numberAt(1971), (kLoopFrames - 1) % 30000);
    EXPECT_EQ(numberAt(1972), 0);
    EXPECT_EQ(numberAt(kRequest), 1100);
}

TEST(LoopMixerTest, AShortOrMissingLoopIsSilent) {
    LoopMixer mixer({{"Short", countingLoop(kLoopFrames - 1)}, {"Missing", nullptr}});
    mixer.find("Short")->switchOn();
    mixer.find("Missing")->switchOn();
    // 64 requests are 196608 frames, more than the common length, so the wrap is covered too.
    EXPECT_TRUE(mix(mixer, 64) == std::vector<AudioFrame>(64 * kRequest));
    mixer.fadeOutAll();
    EXPECT_EQ(mix(mixer, 20).size(), 11 * kRequest);
}

} // namespace
} // namespace q3
