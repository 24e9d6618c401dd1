/*
 * Plays steady sounds through Music and reads the mixer's output level to tell which of them are
 * heard and how loud. The tests cover starting, cross-fading, stopping, reviving and releasing the
 * current music, and the pauses and sounds tied to it. Time moves only when a test steps it, so a
 * fade can be measured halfway. Ends arrive through onMusicEnded, and the place where a stopped
 * music left off is read from the shared States.
 */
#include "game/core/sound/Music.h"
#include "probe/AllocationCounter.h"

#include "SoundServiceTest.h"
#include "engine/core/Log.h"

namespace q3 {
namespace {

using Names = std::vector<std::string>;

class MusicTest : public SoundServiceTest {
protected:
    MusicTest() {
        // The levels are different powers of two, so a sum shows which sounds are in it. Jingle
        // lasts one second, the others ten, which lets a test wait for a natural end.
        addSound("Day", 0.5);
        addSound("Night", 0.125);
        addSound("Jingle", 0.25, 1);
        mMusic.onMusicEnded.set(mScope, [this](std::string_view name) { mEnded.emplace_back(name); });
    }

    Music mMusic;
    Names mEnded;
};

TEST_F(MusicTest, FadesInFromTheStartTimeAndReportsItsEnd) {
    states().musicEndPositions["Day"] = 7000;
    // Starting at 7000 ms leaves three seconds of the ten. The two-second fade goes to 0.5 * 0.5 =
    // 0.25, and the sound runs out at the end of the third second.
    mMusic.playMusic("Day", 2, 0.5, 7000);
    mMusic.playMusic("Absent");
    EXPECT_EQ(states().musicEndPositions["Day"], 0);
    EXPECT_FLOAT_EQ(levelAfter(1), 0.125);
    EXPECT_FLOAT_EQ(levelAfter(1), 0.25);
    EXPECT_EQ(mEnded, Names{});
    EXPECT_EQ(levelAfter(1), 0);
    EXPECT_EQ(mEnded, Names{"Day"});
    EXPECT_FALSE(mMusic.currentMusic());
    EXPECT_EQ(mMusic.numPlayingMusics(), 0);
}

TEST_F(MusicTest, AskingForTheCurrentMusicOnlyFadesIt) {
    mMusic.playMusic("Day", 0, 0.5);
    EXPECT_EQ(listen(60).front().left, 0.25);
    // The fade time is multiplied by the ratio: 1 s times 2, so after one second the level is
    // halfway from 0.25 to 0.5. The position shows that the music was not restarted.
    mMusic.playMusic(mMusic.currentMusicName(), 1, 1, 0, 2);
    EXPECT_FLOAT_EQ(levelAfter(1), 0.375);
    EXPECT_GT(mMusic.currentMusic()->position(), 2000);
    mMusic.volumeMusic(0, 0, MusicVolume::Passing);
    EXPECT_EQ(levelAfter(1), 0);
    mMusic.resetVolumeMusic();
    // The reset returns to the volume the music was started with, 0.5 * 0.5, not to the 1 asked
    // for later.
    EXPECT_EQ(level(), 0.25);
}

TEST_F(MusicTest, ACrossFadeTakesTheOldMusicOutByTheRatio) {
    mMusic.playMusic("Day");
    // Night rises in one second while Day takes 1 * 4 seconds to go. After two seconds Day is at
    // half level and Night is full. A music leaving by cross-fade does not count as stopping.
    mMusic.playMusic("Night", 1, 1, 0, 4);
    EXPECT_FLOAT_EQ(levelAfter(2), 0.25 + 0.125);
    EXPECT_EQ(mMusic.numPlayingMusics(), 2);
    EXPECT_FALSE(mMusic.isStoppingSound("Day"));
    EXPECT_FLOAT_EQ(levelAfter(2), 0.125);
    EXPECT_EQ(mEnded, Names{"Day"});
    EXPECT_EQ(mMusic.numPlayingMusics(), 1);
}

TEST_F(MusicTest, AMusicThatReturnsDuringItsOwnCrossFadeKeepsItsName) {
    mMusic.playMusic("Day");
    mMusic.playMusic("Night", 1);
    // Day is still fading out for Night here. That fade must neither silence the returned Day nor
    // clear its name when it would have ended.
    mMusic.playMusic("Day", 2);
    EXPECT_FLOAT_EQ(levelAfter(3), 0.5);
    EXPECT_EQ(mMusic.currentMusicName(), "Day");
}

TEST_F(MusicTest, StoppingNotesThePositionAndReportsOnlyAFadeIntoSilence) {
    const struct {
        double fadeTime;
        MusicEnd end;
        const char* next;
        Names ended;
    } cases[] = {
        {0, MusicEnd::Reported, "", {}},
        {1, MusicEnd::Reported, "", {"Day"}},
        {1, MusicEnd::Silent, "", {}},
        {1, MusicEnd::Reported, "Night", {}},
    };
    for (const auto& [fadeTime, end, next, ended] : cases) {
        mMusic.playMusic("Day");
        stepSeconds(2);
        mMusic.stopMusic(fadeTime, end);
        // Volume 0 keeps Night out of the measured level. Its start alone suppresses the report,
        // because Day then no longer fades into silence.
        mMusic.playMusic(next, 0, 0);
        EXPECT_EQ(mMusic.isStoppingSound("Day"), fadeTime > 0);
        EXPECT_EQ(levelAfter(2), 0);
        EXPECT_FALSE(mMusic.isStoppingSound("Day"));
        // The position is noted when the fade is over, not when the stop is asked for: two seconds
        // played plus one of fading gives 3000.
        EXPECT_DOUBLE_EQ(states().musicEndPositions["Day"], 2000 + 1000 * fadeTime);
        EXPECT_EQ(std::exchange(mEnded, {}), ended);
    }
}

TEST_F(MusicTest, AReleasedMusicPlaysOnOutsideTheSlotAndReportsOnlyItsOwnEnd) {
    mMusic.playMusic("Jingle");
    const auto released = mMusic.releaseCurrentMusic();
    EXPECT_FALSE(mMusic.currentMusic());
    EXPECT_EQ(mMusic.currentMusicName(), "");
    // The released Jingle is no longer the current music, so this stop does not touch it and it
    // plays to its own end.
    mMusic.stopMusic(1);
    mMusic.playMusic("Night", 0.5);
    EXPECT_FLOAT_EQ(levelAfter(0.5), 0.25 + 0.125);
    stepSeconds(1.5);
    EXPECT_FALSE(released->playing());
    EXPECT_EQ(mEnded, Names{"Jingle"});
    EXPECT_EQ(mMusic.currentMusicName(), "Night");
    EXPECT_EQ(level(), 0.125);
    mMusic.stopMusic();
    EXPECT_FALSE(mMusic.releaseCurrentMusic());
}

TEST_F(MusicTest, AStoppingMusicIsRevivedAndCrossFadesTheCurrentOneOut) {
    mMusic.playMusic("Day");
    const auto channel = mMusic.currentMusic();
    mMusic.stopMusic(2);
    mMusic.playMusic("Night");
    stepSeconds(1);
    mMusic.playMusic("Day", 2);
    EXPECT_EQ(mMusic.currentMusic(), channel);
    // After one of its two seconds of fading out Day stood at half volume. Reviving it climbs from
    // there to full in two seconds, so halfway it is at 0.75 * 0.5 = 0.375, with Night down to
    // half of 0.125.
    EXPECT_FLOAT_EQ(levelAfter(1), 0.375 + 0.0625);
    EXPECT_FLOAT_EQ(levelAfter(2), 0.5);
    // The stop never completed, so no position was noted.
    EXPECT_FALSE(states().musicEndPositions.contains("Day"));
    stepSeconds(6);
    EXPECT_EQ(mEnded, (Names{"Night", "Day"}));
}

/// Nobody listens, so that what the music allocates is all that is counted.
class UnheardMusicTest : public EngineTest {
protected:
    Assets mAssets;
    States mStates;
    Music mMusic;
};

TEST_F(UnheardMusicTest, AMusicStartedAgainEachTimeItEndsAllocatesNothingOnceItsChannelIsThere) {
    constexpr std::string_view kLong = "PlanetaTermiti/HuAmbient"; // longer than a short string holds
    mAssets.registries().sounds.define(std::string(kLong), 1, steadySound(0.5, 1));
    mMusic.onMusicEnded.set(mScope, [this](std::string_view name) { mMusic.playMusic(name, 0.5); });
    mMusic.playMusic(kLong, 0.5);
    // Lets a few rounds pass first, so that the channel and whatever is set up once exist before
    // the counting begins.
    stepSeconds(3);
    const AllocationCounter rounds;
    stepSeconds(3);
    EXPECT_EQ(rounds.count(), 0);
    EXPECT_EQ(mMusic.currentMusicName(), kLong);
}

TEST_F(MusicTest, AMusicThatRanOutWhileStoppingStartsAnew) {
    mMusic.playMusic("Jingle");
    mMusic.stopMusic(5);
    stepSeconds(2);
    // The channel ran out long before its five-second fade did, so there is nothing to revive and
    // the music must start at full level.
    mMusic.playMusic("Jingle");
    EXPECT_EQ(level(), 0.25);
}

TEST_F(MusicTest, WithoutAFreeChannelNoMusicIsCurrent) {
    Debug debug(mHeadless.clock());
    std::string logged;
    debug.logged.connect(mScope, [&](std::string_view line) { logged = line; });
    mMusic.playMusic("Day");
    // Takes every remaining channel with a silent sound, which leaves the level readable. The loop
    // ends when play finds none.
    for (const auto silence = steadySound(0, 1); silence->play();) {
    }
    mMusic.playMusic("Night", 0.5);
    EXPECT_TRUE(logged.ends_with("[GLOBAL][ASSERT] No music channel available!"));
    EXPECT_FALSE(mMusic.currentMusic());
    EXPECT_EQ(levelAfter(1), 0);
    // Day is faded out and reported even though Night could not take its place.
    EXPECT_EQ(mEnded, Names{"Day"});
}

TEST_F(MusicTest, APauseIsReplacedPostponedAndCancelled) {
    std::vector<double> times;
    mMusic.onContinueMusic.set(mScope, [&] {
        times.push_back(mEngine.now());
        mMusic.postponeContinue();
    });
    mMusic.setLevel("Domek");
    mMusic.delayMusic(500);
    // Replaces the pause of 500, so the first call comes at 1000. Each postponement adds 5000: the
    // next is at 6000, and the one due at 11000 is cancelled below.
    mMusic.delayMusic(1000);
    // Like its end in `silenceEnding`, a pause runs by the clock: on while the game is in the background.
    mEngine.setPaused(true);
    stepSeconds(7);
    mEngine.setPaused(false);
    EXPECT_EQ(states().silenceEnding["Domek"], 11000);
    mMusic.cancelDelayMusic();
    stepSeconds(7);
    EXPECT_EQ(times, (std::vector<double>{1000, 6000}));
}

TEST_F(MusicTest, ABoundSoundPlaysAtTheMusicsVolumeWhileThatMusicIsCurrent) {
    mMusic.playMusic("Day", 0, 0.5);
    mMusic.playDelayMusicSound("Jingle", 1000);
    // A delay of 0 starts nothing; Night at the music's half volume would have added 0.0625 to the
    // level.
    mMusic.playDelayMusicSound("Night", 0);
    EXPECT_EQ(levelAfter(0.9), 0.25);
    EXPECT_EQ(levelAfter(0.2), 0.25 + 0.125);

    mMusic.playDelayMusicSound("Jingle", 1000);
    mMusic.playMusic("Night");
    // The second Jingle would have begun at 1 s and still be sounding now, but its music is no
    // longer current.
    EXPECT_EQ(levelAfter(1.2), 0.125);
}

TEST_F(MusicTest, ASoundBoundToTheFinaleTakesOverFromIt) {
    addSound("PlanetaMnisi/Finale", 0.5);
    mMusic.playMusic("PlanetaMnisi/Finale");
    // Returns no channel, because Night becomes the current music instead of a sound beside it.
    // Six seconds later the finale has lost only a tenth of its volume and Night has reached 0.4.
    EXPECT_FALSE(mMusic.playMusicSound("Night", mMusic.currentMusicName()));
    EXPECT_EQ(mMusic.currentMusicName(), "Night");
    EXPECT_FLOAT_EQ(levelAfter(6), 0.5 * 0.9 + 0.125 * 0.4);
}

} // namespace
} // namespace q3
