/*
 * Measures how Sounds, AtmoLoops and MovieLoops set the level of what they play. The global volume
 * runs through most tests: long sounds and atmosphere loops follow it, while short sounds already
 * playing, the flute and movie loops do not. Sounds and AtmoLoops share one Sounds object, so a
 * change of its volume reaches the loops as well. Other tests cover slots, fades that are
 * cancelled or revived, random variants and allocations.
 */
#include "game/core/sound/Sounds.h"

#include "SoundServiceTest.h"
#include "engine/audio/Mixer.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/MovieLoops.h"
#include "probe/AllocationCounter.h"

namespace q3 {
namespace {

class SoundsTest : public SoundServiceTest {
protected:
    SoundsTest() {
        addSound("Long", 0.5);
        addSound("Short", 0.125, 0.8);
        addSound("Wind", 0.25, 0.3);
    }

    Sounds mSounds;
    AtmoLoops mAtmo{mSounds};
};

TEST_F(SoundsTest, TheGlobalVolumeFollowsLongSoundsButNotShortOnesNorTheFlute) {
    const auto channel = mSounds.playSound("Long");
    mSounds.volumeChannel(channel, 0.5);
    mSounds.playSound("Short");
    mSounds.setGlobalVolume(0.5);
    // Long is at 0.5 * 0.5 * 0.5 = 0.125, and Short keeps its own 0.125.
    EXPECT_EQ(level(), 0.125 + 0.125);

    stepSeconds(1);
    mSounds.playFletna("Short");
    mSounds.playFletna("Long");
    mSounds.setGlobalVolume(0, 1);
    // The second flute sound replaces the first, which would otherwise add 0.125. Long is halfway
    // from 0.125 to silence.
    EXPECT_FLOAT_EQ(levelAfter(0.5), 0.0625 + 0.5);
    EXPECT_EQ(mSounds.menuVolume(), 1);
}

TEST_F(SoundsTest, MenuSoundsStayAtFullLevel) {
    mSounds.setGlobalVolume(0.2);
    mSounds.playSound("Short", mSounds.menuVolume());
    mSounds.playSound("Long");
    // Short at menuVolume keeps its full 0.125, while Long is cut to 0.5 * 0.2.
    EXPECT_FLOAT_EQ(level(), 0.125 + 0.1);
}

TEST_F(SoundsTest, WithAllSlotsTakenOnlyTheLastOneIsReused) {
    std::vector<Ref<SoundChannel>> channels;
    // One sound more than the 32 slots: the last one takes the slot of index 31. That sound is
    // then no longer tracked, so neither the stop nor the global volume reaches it, and it stays
    // at 0.5 * 0.01.
    for (int i = 0; i < 33; ++i)
        channels.push_back(mSounds.playSound("Long", 0.01));
    mSounds.stopLastLongChanels(0.5);
    mSounds.setGlobalVolume(2);
    EXPECT_FLOAT_EQ(levelAfter(0.6), 0.005);
    for (std::size_t i = 0; i < channels.size(); ++i)
        EXPECT_EQ(channels[i]->playing(), i == 31) << i;
}

TEST_F(SoundsTest, AVolumeChangeCancelsAFadeOutAndItsStop) {
    const auto channel = mSounds.playSound("Long");
    mSounds.stopChannel(channel, 2);
    mSounds.volumeChannel(channel, 1);
    EXPECT_EQ(levelAfter(3), 0.5);
    mSounds.stopChannel(channel, 2);
    mSounds.setGlobalVolume(0.5);
    // The fade-out goes on untouched by the new global volume: half of 0.5 is 0.25, where scaling
    // would give 0.125.
    EXPECT_FLOAT_EQ(levelAfter(1), 0.25);
    stepSeconds(1);
    EXPECT_FALSE(channel->playing());
}

TEST_F(SoundsTest, ASoundStartedPartWayIsStillTracked) {
    std::vector<AudioFrame> frames(4 * kAudioFramesPerSecond, {0.5, 0.5});
    // The second half is quieter, so the level tells whether playback really began past 2000 ms.
    std::fill(frames.begin() + 2 * kAudioFramesPerSecond, frames.end(), AudioFrame{0.25, 0.25});
    mAssets.registries().sounds.define("Steps", ++mLastId, soundOf(frames));
    const auto channel = mSounds.playSound("Steps", 1, 2500);
    EXPECT_EQ(level(), 0.25);
    EXPECT_GT(channel->position(), 2500);
    mSounds.setGlobalVolume(0.5);
    EXPECT_EQ(level(), 0.125);
    mSounds.stopLastLongChanels();
    EXPECT_FALSE(channel->playing());
}

TEST_F(SoundsTest, TheEndsOfAVariantFamilyComeHalfAsOften) {
    for (int i = 0; i <= 2; ++i)
        addSound(fmt::format("Stepv{}", i), static_cast<float>(i) / 4);
    std::array<int, 3> counts{};
    for (int i = 0; i < 400; ++i) {
        const auto channel = mSounds.playSoundVariation("Stepv", 2);
        // The variants have levels 0, 0.25 and 0.5, so four times the level is the index. Each is
        // stopped before the next draw, or the levels would add up.
        ++counts.at(static_cast<std::size_t>(level() * 4));
        mSounds.stopChannel(channel);
    }
    // Of 400 draws each end gets about a quarter and the middle variant about half.
    EXPECT_NEAR(counts[0], 100, 30);
    EXPECT_NEAR(counts[2], 100, 30);
}

TEST_F(SoundsTest, AVariationPlayedOverAndOverAllocatesNothingOnceItsChannelsAreThere) {
    for (int i = 0; i <= 2; ++i)
        addSound(fmt::format("Stepv{}", i), 0.25, 0.1);
    long allocations = 0;
    for (int i = 0; i < 80; ++i) {
        const AllocationCounter playing;
        (void)mSounds.playSoundVariation("Stepv", 2);
        // The first 40 rounds may allocate while channels are being created. Stepping 0.2 s past
        // each 0.1 s sound frees its channel for the next round.
        if (i >= 40)
            allocations += playing.count();
        stepSeconds(0.2);
    }
    EXPECT_EQ(allocations, 0);
}

TEST_F(SoundsTest, AnAtmosphereLoopIsRevivedFromItsFadeOut) {
    mSounds.setGlobalVolume(0.5);
    mAtmo.playAtmoLoop("Wind", 1, 2);
    mAtmo.playAtmoLoop("Absent");
    EXPECT_FLOAT_EQ(levelAfter(1), 0.0625);
    mAtmo.stopAtmoLoop("Wind", 2);
    EXPECT_FALSE(mAtmo.isAtmoLoop("Wind"));
    stepSeconds(1);
    mAtmo.playAtmoLoop("Wind", 0.5);
    EXPECT_EQ(level(), 0.0625);
    // The earlier two-second stop would have ended by now, so the level shows that the revival
    // cancelled it.
    EXPECT_EQ(levelAfter(3), 0.0625);

    mAtmo.playAtmoLoop("Long");
    mAtmo.stopAllAtmoLoop(1);
    mSounds.setGlobalVolume(1);
    EXPECT_EQ(levelAfter(1.1), 0);
    EXPECT_EQ(mEngine.mixer().playingChannels(), 0);
}

TEST_F(SoundsTest, AnAtmosphereVolumeIsExactUntilTheGlobalVolumeChanges) {
    mSounds.setGlobalVolume(0.5);
    mAtmo.playAtmoLoop("Wind");
    mAtmo.volumeAtmoLoop("Wind", 2, 1);
    mAtmo.volumeAtmoLoop("Wind", 0.5);
    // The fade to 2 holds against the later 0.5 and leaves the global volume out: 0.25 * 2 = 0.5.
    // The next global volume is then applied, giving 0.5 * 0.25 = 0.125.
    EXPECT_EQ(levelAfter(1), 0.5);
    mSounds.setGlobalVolume(0.25);
    EXPECT_EQ(level(), 0.125);
}

TEST_F(SoundsTest, AMovieLoopFadesIsRevivedAndIgnoresTheGlobalVolume) {
    const clip::Movie movie{.name = "LoopShard",
                            .frameCount = 2,
                            .cues = {{.firstFrame = 2, .lastFrame = 2, .repeat = clip::Repeat::Forever}}};
    mAssets.registries().clips[movie.name] = VectorClip::load({{movie}, {toneMp3(4400)}}).at(0);
    // A tone swings around zero, so its highest sample stands for the level.
    const auto peak = [&] { return std::ranges::max(listen(1), {}, &AudioFrame::left).left; };
    MovieLoops loops;

    loops.playMovieLoop("Shard", 0.5, 1);
    mSounds.setGlobalVolume(0);
    stepSeconds(0.5);
    // Halfway through the fade to volume 0.5 the tone's peak of 0.5 is heard at 0.5 * 0.25,
    // although the global volume is 0.
    EXPECT_NEAR(peak(), 0.125, 0.01);
    loops.stopMovieLoop("Shard", 1);
    stepSeconds(0.5);
    loops.playMovieLoop("Shard");
    stepSeconds(1);
    EXPECT_NEAR(peak(), 0.5, 0.04);
    loops.stopAllMovieLoop(1);
    stepSeconds(1);
    EXPECT_EQ(mEngine.mixer().playingChannels(), 0);
    loops.playMovieLoop("Shard");
    EXPECT_NEAR(peak(), 0.5, 0.04);
    // A missing movie loop throws, whereas a missing atmosphere loop is passed over.
    EXPECT_THROW(loops.playMovieLoop("Absent"), Error);
}

} // namespace
} // namespace q3
