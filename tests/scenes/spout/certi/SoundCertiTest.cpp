#include "scenes/spout/certi/SoundCerti.h"

#include "assets/Assets.h"
#include "assets/registry/Registries.h"
#include "engine/core/ByteWriter.h"
#include "game/core/sound/Music.h"
#include "scenes/spout/certi/DevilStage.h"
#include "state/States.h"
#include "support/TestSounds.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <optional>

namespace q3::certi {

namespace {

constexpr int kRequest = 2646;
/// Each stem holds one steady level, in units of a sample, that tells it apart in the sum.
constexpr std::array<double, 4> kLevels{1, 10, 100, 1000};
constexpr double kFinaleA = 3000;
constexpr double kFinaleB = 7000;
/// A loop of 100 requests and a bit, so that the stem ends part way through its 101st request.
constexpr int kLoopFrames = 100 * kRequest + 1000;
constexpr int kLoopRequests = 101;

/// Remembers what the song asks of the cave.
class Stage final : public DevilStage {
public:
    void songLabel(std::string_view label) override { labels.emplace_back(label); }
    void enableDevil(int devil) override { calls.push_back(fmt::format("enable {}", devil)); }
    void showDevil(int devil, int frame) override {
        calls.push_back(fmt::format("show {} {}", devil, frame));
    }
    void playPose(int devil, int frame) override { calls.push_back(fmt::format("pose {} {}", devil, frame)); }

    [[nodiscard]] bool called(const std::string& call) const { return std::ranges::count(calls, call) > 0; }

    std::vector<std::string> labels;
    std::vector<std::string> calls;
};

class SoundCertiTest : public ListeningTest {
protected:
    void addStem(const std::string& key, int frames, double level) {
        ByteWriter bytes;
        for (int sample = 0; sample < 2 * frames; ++sample)
            bytes.s16(static_cast<std::int16_t>(level));
        mAssets.registries().blocks[key] = make<TimelineMemoryBlock>(bytes.data());
    }

    /// The four stems of one loop and the two finale parts, then the song.
    void build(int loopFrames = kLoopFrames, int finaleARequests = 20, int finaleBRequests = 10) {
        for (int voice = 0; voice < 4; ++voice)
            addStem(fmt::format("Certi/Cert{}", char('A' + voice)), loopFrames, kLevels.at(voice));
        addStem("Certi/CertiFinaleA", finaleARequests * kRequest, kFinaleA);
        addStem("Certi/CertiFinaleB", finaleBRequests * kRequest, kFinaleB);
        mSong.emplace(mScope, mStage, mMusic);
    }

    /// Lets time pass until `done` holds; false when it never did. Requests come a little ahead of what is
    /// heard, sometimes several at once.
    bool passUntil(const std::function<bool()>& done, int frames = 20000) {
        while (!done() && frames-- > 0)
            pass();
        return done();
    }

    bool passUntilSilent() {
        return passUntil([&] { return !mSong->playing(); });
    }

    /// The level heard at the end of the song's request `request` (1 for the first), in units of a sample.
    double heardAt(int request) {
        const auto last = static_cast<std::size_t>(request) * kRequest - 1;
        while (mHeard.size() <= last)
            pass();
        return mHeard[last].left * 32767.0;
    }

    void pass() {
        const std::vector<AudioFrame> more = listen(1);
        mHeard.insert(mHeard.end(), more.begin(), more.end());
    }

    Assets mAssets;
    States mStates;
    Music mMusic;
    Stage mStage;
    std::optional<SoundCerti> mSong;
    std::vector<AudioFrame> mHeard;
};

/// The sum of the four stems at these gains.
double mix(double a, double b = 0, double c = 0, double d = 0) {
    return a * kLevels[0] + b * kLevels[1] + c * kLevels[2] + d * kLevels[3];
}

constexpr double kNear = 1e-3;

} // namespace

TEST_F(SoundCertiTest, AVoiceEntersAtItsBarLineLoudAndSettlesAtTheCommonLevel) {
    build();
    mSong->enableSound(1);
    EXPECT_TRUE(mSong->playing());
    EXPECT_EQ(mMusic.currentMusicVolume(), 0);
    // The first request is a loop start: the voice swells to 2 over 2 requests.
    EXPECT_NEAR(heardAt(1), mix(1), kNear);
    EXPECT_NEAR(heardAt(2), mix(2), kNear);
    EXPECT_EQ(mStage.calls, (std::vector<std::string>{"pose 1 1", "enable 1"}));
    ASSERT_TRUE(passUntil([&] { return mSong->takt() >= 40; }));
    ASSERT_LT(mSong->takt(), 64);
    // A second voice joins in the second bar: silent until the bar line 64, where it swells while the first
    // gives way to the level of two.
    mSong->enableSound(2);
    EXPECT_EQ(mSong->enabledNum(), 2);
    EXPECT_NEAR(heardAt(36), mix(1.75), kNear);
    EXPECT_NEAR(heardAt(63), mix(1.75), kNear);
    EXPECT_NEAR(heardAt(65), mix(1.75 - 2 * 0.25 / 5, 2), kNear);
    EXPECT_NEAR(heardAt(68), mix(1.5, 2), kNear);
    EXPECT_TRUE(mStage.called("pose 2 96"));
    // At the next bar line both settle at the level of two.
    EXPECT_NEAR(heardAt(100), mix(1.5, 1.5), kNear);
    // The next loop starts both clips from their first frame and the voices count their loops.
    heardAt(kLoopRequests + 1);
    EXPECT_TRUE(mStage.called("pose 2 1"));
    EXPECT_EQ(mSong->loops(1), 2);
    EXPECT_EQ(mSong->loops(2), 1);
}

TEST_F(SoundCertiTest, TheLastVoiceLeavingStopsTheSongAndLeavesTheMusicOut) {
    build();
    mSong->enableSound(1);
    mSong->enableSound(2);
    ASSERT_TRUE(passUntil([&] { return mSong->takt() >= 3; }));
    ASSERT_LT(mSong->takt(), 10);
    mSong->disableSound(1);
    EXPECT_NEAR(heardAt(14), mix(0, 2), kNear);
    mSong->disableSound(2);
    mSong->disableSound(2);
    EXPECT_EQ(mSong->enabledNum(), 0);
    EXPECT_TRUE(passUntilSilent());
    EXPECT_EQ(mMusic.currentMusicVolume(), 0);
    // Joining again starts over from the loop's head.
    mSong->enableSound(3);
    EXPECT_TRUE(mSong->playing());
    EXPECT_EQ(mSong->takt(), 0);
}

TEST_F(SoundCertiTest, AllFourAtOneAsTheLoopEndsStartTheFinaleWhoseSecondPartHaulsTheBall) {
    build(kLoopFrames, 520, 10);
    mSong->enableSound(1);
    ASSERT_TRUE(passUntil([&] { return mSong->takt() >= 2; }));
    ASSERT_LT(mSong->takt(), 32);
    for (int voice = 2; voice <= 4; ++voice)
        mSong->enableSound(voice);
    // At the bar line 32 the three enter at 1 and the first settles at 1.
    EXPECT_NEAR(heardAt(37), mix(1, 1, 1, 1), kNear);
    EXPECT_TRUE(mStage.labels.empty());
    // The 101st request holds the loop's last 1000 frames and then the finale's head.
    const auto wrap = static_cast<std::size_t>(kLoopFrames);
    heardAt(kLoopRequests + 1);
    EXPECT_NEAR(mHeard[wrap - 1].left * 32767.0, mix(1, 1, 1, 1), kNear);
    EXPECT_NEAR(mHeard[wrap].left * 32767.0, kFinaleA, kNear);
    EXPECT_EQ(mStage.labels, std::vector<std::string>{"CertiFinale"});
    for (const char* frame : {"show 1 14", "show 2 9", "show 3 13", "show 4 12"})
        EXPECT_TRUE(mStage.called(frame)) << frame;
    EXPECT_TRUE(mSong->finale());
    EXPECT_EQ(mSong->enabledNum(), 0);
    EXPECT_EQ(mSong->volume(2), 0);

    // The 512th request of the finale begins its second part and marks the ball as out.
    EXPECT_FALSE(mStates.Certi.koule);
    EXPECT_NEAR(heardAt(kLoopRequests + 511), kFinaleA, kNear);
    EXPECT_NEAR(heardAt(kLoopRequests + 512), kFinaleB, kNear);
    EXPECT_TRUE(mStates.Certi.koule);
    // The second part fills ten requests; the next finds it used up and is silent, and the one after stops.
    EXPECT_NEAR(heardAt(kLoopRequests + 521), kFinaleB, kNear);
    EXPECT_EQ(heardAt(kLoopRequests + 522), 0);
    EXPECT_EQ(mStage.labels, (std::vector<std::string>{"CertiFinale", "CertiFinaleEnd"}));
    EXPECT_FALSE(mSong->finale());
    EXPECT_TRUE(passUntilSilent());
    EXPECT_EQ(mMusic.currentMusicVolume(), 1);
}

TEST_F(SoundCertiTest, WithTheBallOutTheFinalePlaysItsFirstPartToTheEnd) {
    build(3 * kRequest, 20, 10);
    mStates.Certi.koule = true;
    for (int voice = 1; voice <= 4; ++voice)
        mSong->enableSound(voice);
    // A loop of three requests has no bar line: the four enter at its start and sing at 1 by its end. The
    // fourth request wraps with no frame before the end, so it is the finale's first; the part runs out in
    // the finale's 20th.
    EXPECT_NEAR(heardAt(4 + 19), kFinaleA, kNear);
    EXPECT_EQ(heardAt(4 + 20), 0);
    EXPECT_TRUE(passUntilSilent());
    EXPECT_EQ(mStage.labels, (std::vector<std::string>{"CertiFinale", "CertiFinaleEnd"}));
}

TEST_F(SoundCertiTest, TheCaveEndingTheFinaleStopsTheSongWithoutItsEndLabel) {
    build(3 * kRequest, 20, 10);
    for (int voice = 1; voice <= 4; ++voice)
        mSong->enableSound(voice);
    ASSERT_TRUE(passUntil([&] { return mSong->finale(); }));
    mSong->endFinale();
    EXPECT_TRUE(passUntilSilent());
    EXPECT_EQ(mStage.labels, std::vector<std::string>{"CertiFinale"});
    EXPECT_EQ(mMusic.currentMusicVolume(), 1);
}

// Every gain is silenced with its target after a finale, so a swell to the same level is not taken for one
// that has already ended.
TEST_F(SoundCertiTest, AfterAFinaleTheFirstDevilIsHeardWhenItJoinsFourth) {
    build(3 * kRequest, 2, 10);
    for (int voice = 1; voice <= 4; ++voice)
        mSong->enableSound(voice);
    ASSERT_TRUE(passUntilSilent());
    ASSERT_EQ(mStage.labels, (std::vector<std::string>{"CertiFinale", "CertiFinaleEnd"}));

    for (int voice = 2; voice <= 4; ++voice)
        mSong->enableSound(voice);
    heardAt(1);
    mSong->enableSound(1);
    EXPECT_TRUE(passUntil([&] { return mSong->volume(1) == 1; }));
}

TEST_F(SoundCertiTest, AVoiceTimesOutAfterFortyLoops) {
    build(kRequest, 20, 10);
    mSong->enableSound(1);
    // Each loop start plays the singing clip from its head; the 41st drops the voice, which was the only one.
    EXPECT_TRUE(passUntilSilent());
    EXPECT_EQ(std::ranges::count(mStage.calls, "pose 1 1"), SoundCerti::kTimeoutLoops);
    EXPECT_EQ(mStage.calls.back(), "show 1 6");
    EXPECT_FALSE(mSong->enabled(1));
    EXPECT_EQ(mSong->enabledNum(), 0);
    EXPECT_EQ(mSong->volume(1), 0);
}

TEST_F(SoundCertiTest, AShortOrMissingStemIsSilentWhereItHasNoFrames) {
    addStem("Certi/CertA", 10 * kRequest, kLevels[0]);
    addStem("Certi/CertB", 4 * kRequest, kLevels[1]);
    addStem("Certi/CertD", 10 * kRequest, kLevels[3]); // no stem C
    addStem("Certi/CertiFinaleA", kRequest, kFinaleA);
    addStem("Certi/CertiFinaleB", kRequest, kFinaleB);
    mSong.emplace(mScope, mStage, mMusic);
    for (int voice = 1; voice <= 4; ++voice)
        mSong->enableSound(voice);
    EXPECT_NEAR(heardAt(3), mix(1, 1, 1, 1) - kLevels[2], kNear);
    EXPECT_NEAR(heardAt(5), mix(1, 0, 1, 1) - kLevels[2], kNear);
}

} // namespace q3::certi
