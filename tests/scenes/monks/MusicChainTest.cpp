/*
 * Plays a chain of intro, loop, overlay and finale through the real music service and checks by
 * loudness what is heard at a given time. Each ended music is passed by name to the chain, which
 * decides what follows and updates a pass counter that lives outside it. The counter rises with
 * each loop pass, is -1 while the last one fades and returns to 0 at the end. The steps the chain
 * returns are collected, so a test can compare the whole sequence.
 */
#include "scenes/monks/MusicChain.h"

#include "game/core/sound/Music.h"
#include "game/core/sound/SoundServiceTest.h"
#include "platform/audio/Recording.h"

#include <algorithm>

namespace q3::monks {
namespace {

/// A sound of one level throughout, which holds no samples, since the planet's music runs for minutes.
class SteadyRecording final : public Recording {
public:
    SteadyRecording(float level, double seconds)
        : mLevel(level), mFrames(static_cast<std::size_t>(seconds * kAudioFramesPerSecond)) {}

    [[nodiscard]] std::size_t countFrames() const override { return mFrames; }
    [[nodiscard]] std::unique_ptr<Reader> open() const override {
        return std::make_unique<SteadyReader>(mLevel, mFrames);
    }

private:
    class SteadyReader final : public Reader {
    public:
        SteadyReader(float level, std::size_t frames) : mLevel(level), mFrames(frames) {}
        // Held at the end, so that the subtraction in read() cannot wrap below zero.
        void seek(std::size_t frame) override { mNext = std::min(frame, mFrames); }
        std::size_t read(std::span<AudioFrame> frames) override {
            // Gives at most what is left, so a read at the end returns 0.
            const std::size_t count = std::min(frames.size(), mFrames - mNext);
            std::fill_n(frames.begin(), count, AudioFrame{mLevel, mLevel});
            mNext += count;
            return count;
        }

    private:
        float mLevel;
        std::size_t mFrames;
        std::size_t mNext = 0;
    };

    float mLevel;
    std::size_t mFrames;
};

constexpr std::string_view kAmbient = "Zahrady/ZahradyAmbient";
// The levels are distinct powers of two, so a sum tells which sounds play together and is exact in
// a float.
constexpr float kIntroLevel = 0.25F;
constexpr float kLoopLevel = 0.125F;
constexpr float kOverlayLevel = 0.0625F;
constexpr float kFinaleLevel = 0.5F;
constexpr float kAmbientLevel = 0.03125F;

class MusicChainTest : public SoundServiceTest {
protected:
    MusicChainTest() {
        addSteady(kIntro, kIntroLevel, 62);
        addSteady(kLoop, kLoopLevel, 141);
        addSteady(kOverlay, kOverlayLevel, 2);
        addSteady(kFinale, kFinaleLevel, 250);
        addSteady(kAmbient, kAmbientLevel, 30);
        // Ties the service to the chain: without this handler nothing would follow the intro or a
        // loop pass.
        mMusic.onMusicEnded.set(mScope,
                                [this](std::string_view name) { mSteps.push_back(mChain.musicEnded(name)); });
    }

    void addSteady(std::string_view name, float level, double seconds) {
        mAssets.registries().sounds.define(std::string(name), ++mLastId,
                                           make<Sound>(std::make_shared<SteadyRecording>(level, seconds)));
    }

    // The music and the counter are declared before the chain because its initialiser takes both,
    // and members are initialised in order of declaration.
    Music mMusic;
    int mPasses = 0;
    MusicChain mChain{mMusic, mPasses};
    std::vector<ChainStep> mSteps;
};

TEST_F(MusicChainTest, FromTheIntroTwoPassesPlayInFullAndTheThirdFadesIntoSilence) {
    mMusic.playMusic(kIntro, 0, 1, 50000);
    mChain.resume(kAmbient);
    EXPECT_EQ(levelAfter(2.4), kIntroLevel);
    EXPECT_EQ(levelAfter(0.2), kIntroLevel + kOverlayLevel);

    // The intro lasts 62 s and began at 50 s, so it ends 12 s into the test; 2.4, 0.2 and 9.5 s
    // add up to just past that.
    stepSeconds(9.5);
    EXPECT_EQ(mSteps, std::vector{ChainStep::Playing});
    EXPECT_EQ(mPasses, 1);
    EXPECT_EQ(levelAfter(139.9), kLoopLevel);
    EXPECT_EQ(levelAfter(0.2), kLoopLevel + kOverlayLevel);

    stepSeconds(1);
    EXPECT_EQ(mPasses, 2);
    EXPECT_EQ(levelAfter(140.2), kLoopLevel) << "a repeated pass has no overlay";

    stepSeconds(1);
    EXPECT_EQ(mPasses, -1);
    EXPECT_TRUE(mChain.fadingOut());
    EXPECT_FALSE(mChain.silent());
    // About halfway through a fade of some 30 s; the next stretch runs it out.
    EXPECT_FLOAT_EQ(levelAfter(14.5), kLoopLevel / 2);

    stepSeconds(15.1);
    EXPECT_EQ(mSteps,
              (std::vector{ChainStep::Playing, ChainStep::Playing, ChainStep::FadingOut, ChainStep::Over}));
    EXPECT_EQ(mPasses, 0);
    EXPECT_TRUE(mChain.silent());
    EXPECT_EQ(levelAfter(1), 0);
}

// The overlay is due about 140.1 s into the loop, hence 40.1 s after an entry at 100 s. An entry
// past that place, or music outside the chain, gets none.
TEST_F(MusicChainTest, OnEntryTheOverlayFallsWhereTheCurrentMusicIsDue) {
    const struct {
        std::string_view music;
        double positionMs;
        double overlayAfterSeconds; ///< 0: none within the music
        float level;
    } cases[] = {
        {kIntro, 60000, 0, kIntroLevel},
        {kLoop, 100000, 40.1, kLoopLevel},
        {kLoop, 141000 - 500, 0, kLoopLevel},
        {kAmbient, 0, 0, kAmbientLevel},
    };
    for (const auto& [music, positionMs, overlayAfterSeconds, level] : cases) {
        mMusic.playMusic(music, 0, 1, positionMs);
        mChain.resume();
        if (overlayAfterSeconds > 0) {
            EXPECT_EQ(levelAfter(overlayAfterSeconds - 0.1), level) << music;
            EXPECT_EQ(levelAfter(0.2), level + kOverlayLevel) << music;
        } else {
            // Short enough to end within the music: the loop entered at 140.5 s has only 0.5 s
            // left.
            EXPECT_EQ(levelAfter(0.4), level) << music << " has no overlay";
        }
        mMusic.stopMusic();
        // Outlasts the 2 s overlay, so none of it can add to the level of the next case.
        stepSeconds(3);
    }
}

TEST_F(MusicChainTest, PastItsPlaceTheFinaleCrossFadesToTheScenesMusicAtOnce) {
    // The finale's place to hand over is near 188 s, so this entry is past it. After 1.5 s it has
    // lost 1.5 / 60 of its level, and the scene's music has reached 1.5 / 15, a tenth.
    mMusic.playMusic(kFinale, 0, 1, 188500);
    mChain.resume(kAmbient);
    EXPECT_EQ(mMusic.currentMusicName(), kAmbient);
    // The scene's music comes in over 15 s while the finale takes 60 s to go.
    EXPECT_FLOAT_EQ(levelAfter(1.5), kFinaleLevel * (1 - 1.5 / 60) + kAmbientLevel * 0.1);
}

TEST_F(MusicChainTest, BeforeItsPlaceTheFinaleHandsOverThereUnlessTheSceneHasNoMusicOfItsOwn) {
    mMusic.playMusic(kFinale, 0, 1, 188500);
    // Without a name there is nothing to fade to, so the finale plays on although its place has
    // passed.
    mChain.resume();
    EXPECT_EQ(mMusic.currentMusicName(), kFinale);

    mMusic.stopMusic();
    // Eight seconds before the place: the level holds for 7.9 s and the change comes within the
    // next 0.2 s.
    mMusic.playMusic(kFinale, 0, 1, 180000);
    mChain.resume(kAmbient);
    EXPECT_EQ(levelAfter(7.9), kFinaleLevel);
    stepSeconds(0.2);
    EXPECT_EQ(mMusic.currentMusicName(), kAmbient);
}

TEST_F(MusicChainTest, OtherMusicLeavesTheCounterAndAFadedPassEndsTheChainFromAnyScene) {
    // One second before the end of its 30 s, so that it ends during the step below.
    mMusic.playMusic(kAmbient, 0, 1, 29000);
    stepSeconds(1.5);
    EXPECT_EQ(mSteps, std::vector{ChainStep::Outside});
    EXPECT_EQ(mPasses, 0);

    // The counter was saved while the last pass faded, and the loop is heard ending in another scene.
    mPasses = -1;
    EXPECT_FALSE(mChain.silent());
    // Called directly, as no loop plays here: the -1 alone makes this end the last one, and the
    // counter is cleared.
    EXPECT_EQ(mChain.musicEnded(kLoop), ChainStep::Over);
    EXPECT_EQ(mPasses, 0);
    EXPECT_FALSE(mMusic.currentMusic());
}

// The intro's overlay falls near 52.5 s, the same place that the first test reaches 2.5 s after
// entering at 50 s.
TEST_F(MusicChainTest, TheIntroStartsFromItsBeginningWithItsOverlay) {
    mChain.startIntro();
    EXPECT_EQ(levelAfter(52.4), kIntroLevel);
    EXPECT_EQ(levelAfter(0.2), kIntroLevel + kOverlayLevel);
}

} // namespace
} // namespace q3::monks
