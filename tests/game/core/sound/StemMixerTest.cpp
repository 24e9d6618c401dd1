#include "game/core/sound/StemMixer.h"

#include "SoundServiceTest.h"
#include "engine/audio/Mixer.h"
#include "engine/core/ByteWriter.h"
#include "engine/core/Log.h"
#include "game/core/sound/StemPolicy.h"

#include <cmath>

namespace q3 {
namespace {

constexpr std::int64_t kRequest = kStemRequestFrames;
constexpr double kRise = 1.0 / 5292;
constexpr double kFall = -1.0 / 10584;

enum class Side { Left, Right, Both };

/// Each frame holds its own number, plus `base`, on the chosen side, so that the output tells which frame of
/// which stem is heard.
Ref<TimelineMemoryBlock> counting(std::int64_t frames, Side side, int base = 0,
                                  StemLayout layout = StemLayout::Stereo) {
    ByteWriter bytes;
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        const auto value = static_cast<std::int16_t>(base + frame % 10000);
        if (layout == StemLayout::Mono) {
            bytes.s16(value);
            continue;
        }
        bytes.s16(side == Side::Right ? 0 : value);
        bytes.s16(side == Side::Left ? 0 : value);
    }
    return make<TimelineMemoryBlock>(bytes.data());
}

/// Records what the mixer asks of it; everything else is set by each test.
class Script final : public StemPolicy {
public:
    bool beforeRequest(StemMixer& mixer) override {
        takts.push_back(mixer.takt());
        volumes.push_back(mixer.gain(0).volume);
        return !stopWhen || !stopWhen(mixer);
    }
    bool finaleAtLoopEnd(StemMixer& mixer) override { return finaleWhen && finaleWhen(mixer); }
    void beforeFinaleRequest(StemMixer& mixer) override { finaleTakts.push_back(mixer.takt()); }
    void afterFinale(StemMixer& /*mixer*/) override { labels.emplace_back("(over)"); }
    double mixGain(StemMixer& /*mixer*/) override { return gain; }
    void label(std::string_view label) override { labels.emplace_back(label); }

    std::function<bool(StemMixer&)> stopWhen;
    std::function<bool(StemMixer&)> finaleWhen;
    double gain = 1;
    std::vector<int> takts;       ///< at the start of each request while mixing
    std::vector<double> volumes;  ///< of the first stem, at the same moments
    std::vector<int> finaleTakts; ///< at the start of each request of the finale
    std::vector<std::string> labels;
};

/// The opposite of the silence test of a mix whose stems ramp: all volumes and steps at 0.
bool sounding(const StemMixer& mixer) {
    for (std::size_t stem = 0; stem < mixer.stemCount(); ++stem)
        if (mixer.gain(stem).volume != 0 || mixer.gain(stem).step() != 0)
            return true;
    return false;
}

void addStem(Assets& assets, const std::string& key, Ref<TimelineMemoryBlock> block) {
    assets.registries().blocks[key] = std::move(block);
}

class StemMixerTest : public SoundServiceTest {
protected:
    void addStem(const std::string& key, Ref<TimelineMemoryBlock> block) {
        q3::addStem(mAssets, key, std::move(block));
    }

    /// The output as frame numbers: what a stem at full level put there, on each side.
    static std::vector<std::pair<long, long>> numbers(const std::vector<AudioFrame>& frames) {
        std::vector<std::pair<long, long>> result;
        for (const AudioFrame frame : frames)
            result.emplace_back(std::lround(frame.left * 32767.0), std::lround(frame.right * 32767.0));
        return result;
    }

    /// Runs until at least that many requests have been made.
    std::vector<AudioFrame> listenFor(std::int64_t frames) {
        std::vector<AudioFrame> heard;
        while (std::ssize(heard) < frames) {
            auto more = listen(1);
            heard.insert(heard.end(), more.begin(), more.end());
        }
        heard.resize(static_cast<std::size_t>(frames));
        return heard;
    }

    Script mScript;
};

TEST_F(StemMixerTest, RampsSettleOnlyAtTheEndOfARequest) {
    addStem("T/A", counting(40 * kRequest, Side::Both));
    StemMixer mixer(mScope, {.stems = {"T/A"}}, mScript);
    mScript.stopWhen = [](StemMixer& mix) { return !sounding(mix); };
    mixer.gain(0).rampBy(kRise);
    mixer.play();
    step(30);
    ASSERT_GE(mScript.volumes.size(), 5U);
    // Each value is the volume left by the request before.
    EXPECT_EQ(mScript.volumes[0], 0);
    EXPECT_TRUE(mScript.volumes[1] < 0.5 && mScript.volumes[1] > 0.4999) << mScript.volumes[1];
    EXPECT_TRUE(mScript.volumes[2] < 1 && mScript.volumes[2] > 0.9999) << mScript.volumes[2];
    EXPECT_EQ(mScript.volumes[3], 1);
    EXPECT_EQ(mixer.gain(0).step(), 0);

    // Raised again at full level, it swells for one request and is set back.
    mScript.volumes.clear();
    mixer.gain(0).rampBy(kRise);
    step(10);
    EXPECT_EQ(mScript.volumes.at(1), 1);
    EXPECT_EQ(mixer.gain(0).step(), 0);

    // Switched off, it falls for four requests; the mixer stops at the start of the next.
    mScript.volumes.clear();
    mixer.gain(0).rampBy(kFall);
    step(60);
    EXPECT_EQ(mScript.volumes.size(), 5U);
    EXPECT_EQ(mScript.volumes.back(), 0);
    EXPECT_FALSE(mixer.playing());
    EXPECT_FALSE(mixer.channel()->playing());

    // A counted ramp ends exactly on its target, beyond 1 too.
    mixer.gain(0).rampTo(2, 2, kRequest);
    mixer.play();
    step(20);
    EXPECT_EQ(mixer.gain(0).volume, 2);
}

TEST_F(StemMixerTest, AllStemsStartOverAtTheFirstStemsEnd) {
    constexpr std::int64_t kLoop = 2 * kRequest + 100;
    addStem("T/A", counting(kLoop, Side::Left));
    addStem("T/B", counting(5 * kRequest, Side::Right, 1));
    StemMixer mixer(mScope, {.stems = {"T/A", "T/B"}}, mScript);
    mixer.gain(0).volume = mixer.gain(1).volume = 1;
    mixer.play();
    const auto heard = numbers(listenFor(2 * kLoop + 10));
    EXPECT_EQ(heard[kLoop - 1], std::pair(kLoop - 1, kLoop));
    EXPECT_EQ(heard[kLoop], std::pair(0L, 1L));
    EXPECT_EQ(heard[2 * kLoop + 5], std::pair(5L, 6L));
    // The counter starts over in the request in which the loop ends.
    EXPECT_EQ(std::vector(mScript.takts.begin(), mScript.takts.begin() + 5), (std::vector{1, 2, 3, 1, 2}));
}

TEST_F(StemMixerTest, ALoopOfWholeRequestsEndsBeforeAnyFrameOfTheNext) {
    addStem("T/A", counting(2 * kRequest, Side::Both));
    StemMixer mixer(mScope, {.stems = {"T/A"}}, mScript);
    mixer.gain(0).volume = 1;
    mixer.play();
    const auto heard = numbers(listenFor(4 * kRequest + 1));
    EXPECT_EQ(heard[2 * kRequest - 1].first, 2 * kRequest - 1);
    EXPECT_EQ(heard[2 * kRequest].first, 0);
    EXPECT_EQ(heard[4 * kRequest].first, 0);
    EXPECT_EQ(std::vector(mScript.takts.begin(), mScript.takts.begin() + 5), (std::vector{1, 2, 3, 1, 2}));
}

TEST_F(StemMixerTest, TheFinaleTakesTheFirstStemsPlaceAloneAndThenEverythingStops) {
    constexpr std::int64_t kLoop = kRequest + 300;
    constexpr std::int64_t kFinale = kRequest + 1000;
    addStem("T/A", counting(kLoop, Side::Left));
    addStem("T/B", counting(kLoop, Side::Right));
    addStem("T/F", counting(kFinale, Side::Both, 20000));
    StemMixer mixer(
        mScope, {.stems = {"T/A", "T/B"}, .finale = "T/F", .finaleStarts = "Start", .finaleUsedUp = "UsedUp"},
        mScript);
    mScript.finaleWhen = [](StemMixer& mix) { return mix.gain(0).volume == 1 && mix.gain(1).volume == 1; };
    mScript.gain = 2;
    mixer.gain(0).volume = 1;
    mixer.gain(1).rampBy(kRise);
    mixer.play();

    // At the first two loop ends the second stem is still on its way up: no finale yet.
    const auto heard = numbers(listenFor(3 * kLoop + kFinale + kRequest));
    EXPECT_EQ(heard[kLoop].first, 0);
    EXPECT_EQ(heard[2 * kLoop].first, 0);

    // At the third the finale begins, unscaled, and the other stem falls silent.
    EXPECT_EQ(heard[3 * kLoop - 1], std::pair(2 * (kLoop - 1), 2 * (kLoop - 1)));
    EXPECT_EQ(heard[3 * kLoop], std::pair(20000L, 20000L));
    EXPECT_EQ(heard[3 * kLoop + kFinale - 1].first, 20000 + kFinale - 1);
    EXPECT_EQ(heard[3 * kLoop + kFinale].first, 0);
    EXPECT_EQ(mScript.labels, (std::vector<std::string>{"Start", "UsedUp", "(over)"}));
    EXPECT_EQ(mScript.finaleTakts, (std::vector{1, 2}));
    EXPECT_FALSE(mixer.playing());
    EXPECT_EQ(mixer.gain(0).volume, 0);
    EXPECT_EQ(mixer.gain(1).volume, 0);

    // The first stem is its own again, from its head.
    mixer.gain(0).volume = 1;
    mixer.play();
    EXPECT_EQ(numbers(listenFor(3))[2].first, 4);
}

TEST_F(StemMixerTest, EndingTheFinaleEarlyStopsWithoutItsLabel) {
    addStem("T/A", counting(kRequest, Side::Both));
    addStem("T/F", counting(10 * kRequest, Side::Both, 20000));
    StemMixer mixer(mScope, {.stems = {"T/A"}, .finale = "T/F", .finaleUsedUp = "UsedUp"}, mScript);
    mScript.finaleWhen = [](StemMixer&) { return true; };
    mixer.gain(0).volume = 1;
    mixer.play();
    step(10);
    ASSERT_TRUE(mixer.inFinale());
    mixer.endFinale();
    step(10);
    EXPECT_FALSE(mixer.playing());
    EXPECT_FALSE(mixer.inFinale());
    EXPECT_EQ(mScript.labels, std::vector<std::string>{"(over)"});
}

TEST_F(StemMixerTest, MissingAndShortStemsAreSilentWithOneLogLineEach) {
    Debug debug(mHeadless.clock());
    std::vector<std::string> logged;
    debug.logged.connect(mScope, [&](std::string_view line) { logged.emplace_back(line); });
    constexpr std::int64_t kLoop = 2 * kRequest;
    addStem("T/A", counting(kLoop, Side::Left));
    addStem("T/Short", counting(kRequest + 7, Side::Right));
    StemMixer mixer(mScope, {.stems = {"T/A", "T/Missing", "T/Short"}}, mScript);
    for (std::size_t stem = 0; stem < 3; ++stem)
        mixer.gain(stem).volume = 1;
    mixer.play();
    const auto heard = numbers(listenFor(3 * kLoop));
    EXPECT_EQ(heard[kRequest + 6], std::pair(kRequest + 6, kRequest + 6));
    EXPECT_EQ(heard[kRequest + 7], std::pair(kRequest + 7, 0L));
    EXPECT_EQ(heard[kLoop + 3], std::pair(3L, 3L));
    ASSERT_EQ(logged.size(), 2U);
    EXPECT_TRUE(logged[0].ends_with("The stem T/Missing is missing")) << logged[0];
    EXPECT_TRUE(logged[1].find("T/Short ends before the loop") != std::string::npos) << logged[1];
}

TEST_F(StemMixerTest, AFirstStemShorterThanARequestIsRefusedAndTheMixHasNoLoopEnd) {
    Debug debug(mHeadless.clock());
    addStem("T/A", counting(kRequest - 1, Side::Left));
    addStem("T/B", counting(4 * kRequest, Side::Right));
    StemMixer mixer(mScope, {.stems = {"T/A", "T/B"}}, mScript);
    mixer.gain(0).volume = mixer.gain(1).volume = 1;
    mixer.play();
    const auto heard = numbers(listenFor(3 * kRequest));
    EXPECT_EQ(heard[3], std::pair(0L, 3L));
    EXPECT_EQ(heard[3 * kRequest - 1].second, (3 * kRequest - 1) % 10000);
    EXPECT_EQ(mScript.takts.back(), static_cast<int>(mScript.takts.size()));
}

TEST_F(StemMixerTest, MonoStemsThatWrapEachAtItsOwnEndStartOverWithTheNextRequest) {
    addStem("T/A", counting(kRequest, Side::Both, 0, StemLayout::Mono));
    addStem("T/B", counting(kRequest + 50, Side::Both, 0, StemLayout::Mono));
    StemMixer mixer(
        mScope, {.stems = {"T/A", "T/B"}, .layout = StemLayout::Mono, .loop = StemLoop::OnEachStem}, mScript);
    std::vector<std::pair<bool, bool>> atHead; // at the start of each request, as a bar line sees them
    mScript.stopWhen = [&](StemMixer& mix) {
        atHead.emplace_back(mix.atHead(0), mix.atHead(1));
        return false;
    };
    mixer.gain(0).volume = 1;
    mixer.gain(1).volume = 0.5;
    mixer.play();
    const auto heard = listenFor(3 * kRequest + 100);
    const auto at = [&](std::size_t frame) { return std::lround(heard[frame].right * 32767.0 * 2); };
    EXPECT_EQ(heard[10].left, heard[10].right);
    EXPECT_EQ(at(kRequest + 10), 2 * 10 + (kRequest + 10));
    // The longer stem is silent from its end to the request's end, and both begin again together.
    EXPECT_EQ(at(kRequest + 60), 2 * 60);
    EXPECT_EQ(at(2 * kRequest + 7), 2 * 7 + 7);
    ASSERT_GE(atHead.size(), 4U);
    EXPECT_EQ(std::vector(atHead.begin(), atHead.begin() + 4),
              (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}, {true, true}, {true, false}}));
}

using UnheardStemMixerTest = EngineTest;

TEST_F(UnheardStemMixerTest, RequestsFollowTheGameClockWithoutADeviceAndMuted) {
    Assets assets;
    Script script;
    mEngine.mixer().setMasterVolume(0);
    addStem(assets, "T/A", counting(10 * kRequest, Side::Both));
    StemMixer mixer(mScope, {.stems = {"T/A"}}, script);
    mixer.play();
    stepSeconds(10);
    // 10 s are 166.7 requests, and a few more are asked for ahead.
    EXPECT_GE(script.takts.size(), 167U);
    EXPECT_LE(script.takts.size(), 170U);
}

TEST_F(StemMixerTest, ClosingTheOwnerOrDisposingEndsTheSound) {
    addStem("T/A", counting(10 * kRequest, Side::Both));
    {
        Scope part(mScope);
        StemMixer mixer(part, {.stems = {"T/A"}}, mScript);
        mixer.play();
        part.close();
        step(5);
        EXPECT_FALSE(mixer.playing());
    }
    StemMixer mixer(mScope, {.stems = {"T/A"}}, mScript);
    // A channel stopped from outside does not keep the mixer from starting again.
    mixer.play()->stop();
    const Ref<SoundChannel> again = mixer.play();
    EXPECT_TRUE(again->playing());
    mixer.dispose();
    EXPECT_FALSE(again->playing());
    EXPECT_FALSE(mixer.channel());
}

} // namespace
} // namespace q3
