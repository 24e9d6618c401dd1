/*
 * Plays sounds whose samples are known beforehand and compares them with what the mixer puts out.
 * Numbered frames show exactly which frame is heard, so offsets, loops and joins can be checked
 * one by one, while steady sounds show the gain. Time moves with the engine's steps, and listening
 * takes steps too. The last tests run where nobody listens: there the mixer must keep time without
 * decoding.
 */
#include "engine/audio/Mixer.h"

#include "engine/MainLoop.h"
#include "platform/audio/Recording.h"
#include "probe/AllocationCounter.h"
#include "support/TestSounds.h"

#include <cmath>

namespace q3 {
namespace {

// 44100 / 60 = 735 audio frames.
constexpr std::size_t kStep = kAudioFramesPerSecond / kFramesPerSecond;

/// Each frame tells its own number, from 1.
AudioFrame numbered(std::size_t index) {
    // Dividing by a power of two is exact in a float, so frames can be compared for equality.
    // Counting from 1 tells the first frame from silence, and the opposite sign on the right shows
    // swapped sides.
    const float value = static_cast<float>(index + 1) / 65536;
    return {value, -value};
}

std::vector<AudioFrame> numberedFrames(std::size_t first, std::size_t count) {
    std::vector<AudioFrame> frames;
    for (std::size_t i = 0; i < count; ++i)
        frames.push_back(numbered(first + i));
    return frames;
}

using MixerTest = ListeningTest;

TEST_F(MixerTest, PlaysFromTheOffsetAndLoopsWithoutAGap) {
    // The offset of 10 ms is 441 frames, and the loops return there, not to the start, so three
    // rounds of 559 frames are heard.
    const auto channel = soundOf(numberedFrames(0, 1000))->play(10, 3);
    int ends = 0;
    channel->onComplete.connect(mScope, [&] { ++ends; });

    auto heard = listen(2);
    EXPECT_EQ(ends, 0);
    // After 1470 frames two rounds are done and 352 frames of the third, so the position is frame
    // 793.
    EXPECT_DOUBLE_EQ(channel->position(), (441 + 2 * kStep % 559) / 44.1);
    std::ranges::copy(listen(2), std::back_inserter(heard));
    // Three rounds are 1677 frames of the 2940 heard; the rest must be silence.
    for (std::size_t i = 0; i < heard.size(); ++i)
        ASSERT_EQ(heard[i], i < 3 * 559 ? numbered(441 + i % 559) : AudioFrame{}) << i;
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(channel->playing());
    EXPECT_DOUBLE_EQ(channel->position(), 1000 / 44.1);
}

TEST_F(MixerTest, AppliesVolumePanLevelsAndMaster) {
    // The sound is at 0.25. Volume 8 under a master of 0.25 gives 0.5, so the limit of 1 applies
    // after the master; applied before, it would leave 0.25. A pan of -0.75 keeps the left side
    // whole and leaves a quarter of the right.
    const struct {
        SoundTransform transform;
        double master;
        AudioFrame heard;
    } cases[] = {
        {{}, 1, {0.25F, 0.25F}},
        {{.volume = 2}, 1, {0.5F, 0.5F}},
        {{.volume = 9}, 1, {1, 1}},
        {{.volume = 8}, 0.25, {0.5F, 0.5F}},
        {{.volume = -1}, 1, {0, 0}},
        {{.volume = NAN}, 1, {0, 0}},
        {{.pan = -0.75}, 1, {0.25F, 0.0625F}},
        {{.pan = 1}, 1, {0, 0.25F}},
        {{.volume = 2, .left = 0.5, .right = 0.25}, 1, {0.25F, 0.125F}},
    };
    const auto channel = steadySound(0.25, 1)->play();
    for (const auto& [transform, master, heard] : cases) {
        channel->setTransform(transform);
        mEngine.mixer().setMasterVolume(master);
        // The last frame is compared because a change of gain may glide during the step.
        EXPECT_EQ(listen(1).back(), heard) << transform.volume << ' ' << transform.pan;
    }
}

TEST_F(MixerTest, ClampsTheSumAndNotItsParts) {
    steadySound(0.75, 1)->play(0, 1, {.volume = 2});
    const auto opposite = steadySound(-0.75, 1)->play();
    // 1.5 - 0.75 = 0.75. Had the louder part been clamped to 1 first, 0.25 would be left.
    EXPECT_EQ(level(), 0.75);
    opposite->setVolume(4);
    EXPECT_EQ(level(), -1);
}

TEST_F(MixerTest, StoppingGlidesToSilenceAndIsNotAnEnd) {
    const auto channel = steadySound(1, 0.1)->play();
    channel->onComplete.connect(mScope, [] { FAIL(); });
    step(3);
    channel->stop();
    // Ten steps reach past the natural end at 100 ms, so a completion wrongly reported after the
    // stop would be noticed.
    const auto heard = listen(10);
    for (std::size_t i = 1; i < heard.size(); ++i)
        ASSERT_LT(std::abs(heard[i].left - heard[i - 1].left), 0.01);
    EXPECT_GT(heard.front().left, 0.99);
    // The glide takes no more than one step, and the position stays at the 50 ms where it was
    // stopped.
    EXPECT_EQ(heard[kStep].left, 0);
    EXPECT_DOUBLE_EQ(channel->position(), 50);
}

TEST_F(MixerTest, AFadeOutlivesItsOwnerAndItsSoundButItsActionDoesNot) {
    {
        // The scope closes and the channel is let go at the end of this block, with the fade
        // hardly begun. The volume still goes from 1 to 0.5, but the action is dropped.
        Scope scene;
        steadySound(1, 2)->play()->fadeTo(0.5, 1, scene, [] { FAIL(); });
    }
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(level(), 0.75);
    stepSeconds(1);
    EXPECT_FLOAT_EQ(level(), 0.5);
}

TEST_F(MixerTest, AFadeIsLinearCountsAsATweenAndFadingAgainAllocatesNothing) {
    const auto channel = steadySound(1, 100)->play();
    channel->fadeTo(0.5, 1);
    stepSeconds(0.5);
    EXPECT_NEAR(channel->volume(), 0.75, 0.01);
    EXPECT_TRUE(channel->hasTweens());
    channel->removeTweens();
    const double stopped = channel->volume();
    stepSeconds(1);
    EXPECT_EQ(channel->volume(), stopped) << "a cancelled fade stays where it was";

    long allocations = 0;
    for (const double volume : {0.2, 1.0, 0.4}) {
        // Only the call to fadeTo is counted, and it comes after an earlier fade has used the
        // channel.
        const AllocationCounter fading;
        channel->fadeTo(volume, 0.25);
        allocations += fading.count();
        stepSeconds(0.5);
        EXPECT_EQ(channel->volume(), volume);
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_FALSE(channel->hasTweens());
}

TEST_F(MixerTest, GivesNoChannelWhenAllAreBusy) {
    const auto sound = steadySound(0, 1);
    Ref<SoundChannel> last;
    // No step is taken while the channels fill up, so none can end and make room. The channels
    // count as busy though only the last is held.
    for (std::size_t i = 0; i < Mixer::kMaxChannels; ++i)
        last = sound->play();
    EXPECT_FALSE(sound->play());
    last->stop();
    // Stopping one makes room at once, before any step.
    EXPECT_TRUE(sound->play());
}

TEST_F(MixerTest, ASoundPlayedAgainReusesWhatNobodyHoldsAndIsHeardAfresh) {
    const auto sound = soundOf(numberedFrames(0, 500));
    // This channel stays held to the end, while the next one is let go at once and is free for the
    // plays in the loop.
    auto held = sound->play();
    (void)listen(2);
    (void)sound->play(0, 0, {.volume = 0.5});
    (void)listen(2);

    for (const double volume : {1.0, 0.5, 2.0}) {
        const AllocationCounter playing;
        (void)sound->play(1, 0, {.volume = volume});
        // The count is read before listening, so it covers the play alone.
        EXPECT_EQ(playing.count(), 0) << "the channel, the voice and its decoder are used again";
        const auto heard = listen(1);
        // The offset of 1 ms is frame 44, which leaves 456 of the 500. The new volume must hold
        // from the first of them, with no glide from the last one.
        for (std::size_t i = 0; i < 456; ++i)
            ASSERT_EQ(heard[i].left, numbered(44 + i).left * static_cast<float>(volume))
                << volume << " " << i;
        EXPECT_EQ(heard[456], AudioFrame{});
    }
    // One that its caller holds is never played again underneath, and once he lets it go it is.
    EXPECT_FALSE(held->playing());
    EXPECT_DOUBLE_EQ(held->position(), 500 / 44.1);
    // The pointer is only compared, so it doesn't count as holding the channel.
    const SoundChannel* const letGo = held.get();
    held = {};
    const AllocationCounter playingThat;
    EXPECT_EQ(sound->play(0, 0, {}).get(), letGo);
    EXPECT_EQ(playingThat.count(), 0);
}

TEST_F(MixerTest, AnOffsetOutsideTheSoundIsHarmless) {
    // The first is beyond what a frame index can hold, and the second is exactly the length of the
    // sound. Neither leaves anything to loop, so playing forever must still end.
    for (const double startTime : {1e300, 1000.0}) {
        const auto channel = steadySound(1, 1)->play(startTime, Sound::kForever);
        EXPECT_EQ(level(), 0);
        EXPECT_FALSE(channel->playing());
    }
    for (const double startTime : {-5.0, double{NAN}})
        EXPECT_EQ(steadySound(1, 1)->play(startTime)->position(), 0);
}

TEST_F(MixerTest, GeneratedBlocksJoinUpAndAnEmptyOneEndsTheSoundOnceAllIsHeard) {
    // A block lasts 3.6 steps, so the joins fall within steps. Ten blocks are 26460 frames,
    // exactly 36 steps.
    constexpr std::size_t kBlock = 2646;
    std::size_t requests = 0;
    const auto channel = mEngine.mixer().playGenerated(mScope, [&](auto& block) {
        if (requests < 10)
            block = numberedFrames(requests * kBlock, kBlock);
        ++requests;
    });
    // The first block is asked for with a step, not by the call that starts the sound.
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(listen(35), numberedFrames(0, 35 * kStep));
    EXPECT_TRUE(channel->playing());
    EXPECT_EQ(listen(1), numberedFrames(35 * kStep, kStep));
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(level(), 0);
    // The eleventh request leaves the block empty, and after that no more may follow.
    EXPECT_EQ(requests, 11);
}

TEST_F(MixerTest, AGeneratedSoundEndsWithItsScopeOrFromInsideARequest) {
    Scope scene;
    const auto orphan = mEngine.mixer().playGenerated(scene, [](auto& block) { block.resize(3072); });
    int requests = 0;
    Ref<SoundChannel> quitter;
    quitter = mEngine.mixer().playGenerated(mScope, [&](auto& block) {
        block.resize(100);
        ++requests;
        // The request gives up the test's only reference and stops the channel while the mixer is
        // still asking it for sound. The variable is already filled, since requests come with the
        // steps.
        std::exchange(quitter, {})->stop();
    });
    step(1);
    scene.close();
    stepSeconds(0.2);
    EXPECT_FALSE(orphan->playing());
    EXPECT_EQ(requests, 1);
}

TEST_F(MixerTest, Mp3HasItsExactLengthSeeksAndLoopsInPhase) {
    // MP3 data come in blocks of 1152 samples, and 4400 is no multiple of that, so the padding
    // must be cut for the length and the loops to be exact.
    const auto sound = make<Sound>(toneMp3(4400));
    EXPECT_EQ(sound->frameCount(), 4400);
    const std::size_t start = 2205;
    for (const std::size_t first : {std::size_t{0}, start}) {
        const auto channel = sound->play(static_cast<double>(first) / 44.1, Sound::kForever);
        const auto heard = listen(30);
        for (std::size_t i = 0; i < heard.size(); ++i) {
            ASSERT_NEAR(heard[i].left, toneAt(first + i % (4400 - first)), 0.04) << first << '+' << i;
            ASSERT_EQ(heard[i].left, heard[i].right);
        }
        // The step lets the stopped channel glide out, or it would be heard in the next round.
        channel->stop();
        step(1);
    }
}

TEST_F(MixerTest, Mp3OfAnotherRateKeepsItsPitchAndLength) {
    // 11025 frames at 22050 a second last 500 ms. The tone is compared at the output's rate, so a
    // wrong pitch would drift away from it.
    const auto sound = make<Sound>(toneMp3(11025, 22050));
    EXPECT_NEAR(sound->length(), 500, 1);
    sound->play();
    const auto heard = listen(25);
    for (std::size_t i = 0; i < heard.size(); ++i)
        ASSERT_NEAR(heard[i].left, toneAt(i), 0.08) << i;
}

TEST_F(MixerTest, DataThatAreNotMp3AreReportedOnceAndEndAtOnce) {
    const auto sound = make<Sound>(Bytes(500, 7));
    // Looping forever over data without a single frame must end too. Two plays of the same sound
    // give one error.
    const auto channel = sound->play(0, Sound::kForever);
    sound->play();
    step(1);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(mEngine.errors().take().size(), 1);
}

TEST_F(MixerTest, LongMusicIsReadOnlyAsFarAsItIsHeard) {
    // An hour of sound that produces nothing and merely adds up what is asked of it. Its readers
    // refer to the count in the recording, so the recording must outlive them.
    struct Endless final : Recording {
        struct Reader final : Recording::Reader {
            explicit Reader(std::size_t& read) : mRead(read) {}
            void seek(std::size_t) override {}
            std::size_t read(std::span<AudioFrame> frames) override {
                mRead += frames.size();
                return frames.size();
            }
            std::size_t& mRead;
        };
        [[nodiscard]] std::size_t countFrames() const override { return 3600 * kAudioFramesPerSecond; }
        [[nodiscard]] std::unique_ptr<Recording::Reader> open() const override {
            return std::make_unique<Reader>(read);
        }
        mutable std::size_t read = 0;
    };
    const auto recording = std::make_shared<Endless>();
    make<Sound>(recording)->play();
    step(60);
    EXPECT_GE(recording->read, 60 * kStep);
    // At most one step's worth may be read ahead.
    EXPECT_LE(recording->read, 61 * kStep);
}

using UnheardMixerTest = EngineTest;

TEST_F(UnheardMixerTest, KeepsTimeAndMakesRequestsWithoutDecoding) {
    struct NeverOpened final : Recording {
        [[nodiscard]] std::size_t countFrames() const override { return 6 * kAudioFramesPerSecond; }
        // Opening the recording would throw, so reaching the end shows that the time was kept from
        // the length alone.
        [[nodiscard]] std::unique_ptr<Reader> open() const override { throw Error("decoded"); }
    };
    const auto music = make<Sound>(std::make_shared<NeverOpened>())->play();
    int requests = 0;
    mEngine.mixer().playGenerated(mScope, [&](auto& block) {
        block.resize(2646);
        ++requests;
    });
    // Six seconds are 360 steps, so the sound plays through step 359 and ends with the next. In
    // that time 264600 frames pass, a hundred blocks of 2646.
    step(359);
    EXPECT_TRUE(music->playing());
    step(1);
    EXPECT_FALSE(music->playing());
    EXPECT_EQ(requests, 102) << "a hundred heard and two ahead";
}

TEST_F(UnheardMixerTest, APositionKeepsUpThroughAStallThatTheGameSkips) {
    MainLoop loop(mEngine);
    const auto music = steadySound(0, 3)->play();
    mHeadless.clock().sleepUntil(2000);
    loop.runFrame();
    // The loop drops most of the two seconds for the game, but the music must be where the clock
    // is, to within a step.
    EXPECT_LT(mEngine.now(), 200);
    EXPECT_NEAR(music->position(), 2000, 17);
}

} // namespace
} // namespace q3
