/*
 * Tests the walking termite and its choir away from the mound's own scene logic: hiding and coming
 * out, stepping through frames, stopping to stare, changing animations, and the voices with their
 * finale. The Walker fixture enters the mound level for its assets, then builds one choir and, for
 * each trip, a new walker that refers to it. After startTrip the tests move the walker with
 * advanceTime, so frames can be counted exactly, while delays and sounds run on the player's
 * clock. The choir's enabled voices are the shared state that changes how a walker behaves.
 */
#include "scenes/termite/TermitiCesta.h"
#include "assets/Assets.h"
#include "assets/timeline/TimelineMovie.h"
#include "engine/Engine.h"
#include "game/core/SensorQuad.h"
#include "game/core/sound/Music.h"
#include "scenes/termite/SoundTermiti.h"
#include "scenes/termite/TermiteTypes.h"
#include "support/GameTest.h"

#include <optional>

// The termite walker on its own, in the mound's pack, with a choir of its own and its clock driven by hand.
namespace q3::termite {

namespace {

// A step of 0.04 seconds.
constexpr double kFrame = 1.0 / 25;

class Walker : public GameTest {
protected:
    // The base set-up has to run first, as the player is used right after it.
    void SetUp() override {
        GameTest::SetUp();
        player.goTo("Termiti", "PahylPozadi");
        // Its stems are in the mound's pack.
        mChoir.emplace(mScope);
    }

    /// A walker on that route, out on its first trip and standing on frame 1 with its clock running.
    TermitiCesta& startTrip(int pathId) {
        // This replaces the walker of an earlier trip; a test that still needs that one must keep
        // a Ref of its own.
        mWalker = make<TermitiCesta>(mScope, pathId, *mChoir);
        // The first tick is what sends a new walker into hiding, and without it there would be no
        // coming out to wait for. The limit of 6 seconds lies above the longest hiding time of 5.
        mWalker->advanceTime(kFrame);
        player.waitUntil(
            "the termite comes out", [this] { return mWalker->visible(); }, 6);
        return *mWalker;
    }

    /// Steps the clock by hand until the walker stops, at most that many seconds.
    void runUntilItStops(double seconds) const {
        // The seconds are the walker's own time, added up in steps of 0.04, so 30 seconds are at
        // most about 750 ticks and pass without waiting. A walker that does not stop simply ends
        // the loop, and the checks after it must notice.
        for (double run = 0; run < seconds && mWalker->playing(); run += kFrame)
            mWalker->advanceTime(kFrame);
    }

    // Declared first and so destroyed last: the choir and the walker, both made with this scope,
    // go before it.
    Scope mScope;
    std::optional<SoundTermiti> mChoir;
    Ref<TermitiCesta> mWalker;
};

TEST_F(Walker, ANewTermiteHidesAtOnceAndComesOutOneToFiveSecondsLaterAsANewType) {
    for (int trial = 0; trial < 6; ++trial) {
        mWalker = make<TermitiCesta>(mScope, 4, *mChoir);
        mWalker->advanceTime(kFrame);
        EXPECT_FALSE(mWalker->visible());
        EXPECT_FALSE(mWalker->playing());
        EXPECT_EQ(mWalker->currentFrame(), 1);
        const std::int64_t hidden = engine().frame();
        player.waitUntil(
            "the termite comes out", [this] { return mWalker->visible(); }, 6);
        // Engine frames are turned into seconds at 60 a second. The lower bound allows for
        // rounding, the upper one for a single frame, since the coming out is noticed only once a
        // frame has passed.
        const double seconds = double(engine().frame() - hidden) / 60;
        EXPECT_GE(seconds, 1 - 1e-9);
        EXPECT_LE(seconds, 5 + 1.0 / 60);
        EXPECT_EQ(mWalker->animation(), fmt::format("{}Chuze", mWalker->type()));
        EXPECT_FALSE(mWalker->tapArea().enabled());
        mWalker->dispose();
    }
}

TEST_F(Walker, TheClockStepsEveryFrameItPassesAndAfterAStopSwallowsOneTick) {
    TermitiCesta& walker = startTrip(2);
    mScope.cancelAll(); // from here on only these ticks move it
    // The stop and start put the clock into the state under test. Counted from here, a tick of
    // 0.02 gives no step, a second one gives one, a tick of 0 gives none, and 0.09 gives two at
    // once.
    walker.stop();
    walker.play();
    const int at = walker.currentFrame();
    walker.advanceTime(0.02);
    EXPECT_EQ(walker.currentFrame(), at) << "the first tick after a start";
    walker.advanceTime(0.02);
    EXPECT_EQ(walker.currentFrame(), at + 1);
    walker.advanceTime(0);
    EXPECT_EQ(walker.currentFrame(), at + 1);
    walker.advanceTime(0.09);
    EXPECT_EQ(walker.currentFrame(), at + 3);
    // Its tap area is on from frame 10 to 42; past the end the termite is back at frame 1, hidden.
    while (walker.currentFrame() < 20)
        walker.advanceTime(0.02);
    EXPECT_TRUE(walker.tapArea().enabled());
    while (walker.currentFrame() < 50)
        walker.advanceTime(0.02);
    EXPECT_FALSE(walker.tapArea().enabled());
    // One long tick carries it past the end, and it must land on frame 1 and not on a frame
    // beyond.
    walker.advanceTime(0.5);
    EXPECT_EQ(walker.currentFrame(), 1);
    EXPECT_FALSE(walker.visible());
    EXPECT_FALSE(walker.playing());
    EXPECT_DOUBLE_EQ(walker.termite().x(), routeFrames(2).front().x);
}

TEST_F(Walker, ItStaresAtItsFrameOnlyWhileItsVoiceIsSilent) {
    TermitiCesta& walker = startTrip(4);
    runUntilItStops(30);
    EXPECT_EQ(walker.currentFrame(), routeRow(4).mFrameZirani);
    EXPECT_EQ(walker.animation(), fmt::format("{}Zira", walker.type()));

    // startTrip gives mWalker a new walker, so this Ref keeps the first one for the comparisons
    // below.
    const Ref<TermitiCesta> first = mWalker;
    // The type differs from trip to trip, so trips are started until one has the voice just
    // switched on. That termite has nothing left to wake and must pass the stare frame.
    mChoir->enableSound(voiceOf(first->type()));
    do
        startTrip(4);
    while (voiceOf(mWalker->type()) != voiceOf(first->type()));
    runUntilItStops(12);
    EXPECT_NE(mWalker->currentFrame(), routeRow(4).mFrameZirani) << "it walked past its stare";
}

TEST_F(Walker, DuringTheFinaleTheShortCrossingStopsToStare) {
    // All three voices on is the state of the finale; there route 2 stops at mFrameAkce4.
    for (int voice = 1; voice <= 3; ++voice)
        mChoir->enableSound(voice);
    TermitiCesta& walker = startTrip(2);
    runUntilItStops(10);
    EXPECT_EQ(walker.currentFrame(), routeRow(2).mFrameAkce4);
    EXPECT_EQ(walker.animation(), fmt::format("{}Zira", walker.type()));
}

TEST_F(Walker, AReplacedAnimationTakesNeitherItsLabelsNorItsPlaceToItsNextUser) {
    TermitiCesta& walker = startTrip(5);
    // The Ref keeps the old animation at hand after the change, so it can be seen to have lost its
    // label handler and its parent. Left in place, the handler would go on serving this walker
    // from wherever the movie is used next.
    const Ref<DisplayObject> walking = walker.termite().childAt(0);
    const Ref<TimelineMovie> movie = walking.as<TimelineMovie>();
    ASSERT_TRUE(movie);
    EXPECT_TRUE(movie->onFrameLabel);
    walker.replaceAnimation("Vyskok");
    EXPECT_FALSE(movie->onFrameLabel);
    EXPECT_EQ(movie->parent(), nullptr);
    // Asking again for the one shown changes nothing.
    const Ref<DisplayObject> jumping = walker.termite().childAt(0);
    walker.replaceAnimation("Vyskok");
    EXPECT_EQ(walker.termite().childAt(0), jumping);
}

TEST_F(Walker, EveryTypesEveryAnimationIsInThePack) {
    for (const std::string& name : allAnimationTimelines())
        EXPECT_TRUE(assets().getTimelineObject(name).as<TimelineMovie>()) << name;
    // Pins the number of names, so that a list cut short cannot pass the loop above unnoticed.
    EXPECT_EQ(allAnimationTimelines().size(), 62U);
}

TEST_F(Walker, TheWholeChoirPlaysItsFinaleOnceAndThenFallsSilentWithEveryVoiceOff) {
    for (int voice = 1; voice <= 3; ++voice)
        mChoir->enableSound(voice);
    EXPECT_TRUE(mChoir->finale());
    player.waitUntil(
        "the finale begins", [this] { return mChoir->mixer().inFinale(); }, 5);
    player.waitUntil(
        "the finale is over", [this] { return !mChoir->mixer().playing(); }, 12);
    for (int voice = 1; voice <= 3; ++voice)
        EXPECT_FALSE(mChoir->enabled(voice));
    EXPECT_FALSE(mChoir->finale());
    // Time enough for a restart to show: with all voices off the mix must stay silent.
    player.wait(4);
    EXPECT_FALSE(mChoir->mixer().playing()) << "nothing plays until a voice is on again";
}

TEST_F(Walker, TwoVoicesOfTheChoirNeverBringTheFinaleAndTheLastOneOffStopsTheMix) {
    const Music& music = global().music();
    mChoir->enableSound(1);
    EXPECT_EQ(music.currentMusicVolume(), 0) << "the music gives way to the choir";
    mChoir->enableSound(3);
    // Longer than the 5 seconds within which the full choir begins its finale in the test above,
    // so a wrong finale would have started by now.
    player.wait(7);
    EXPECT_FALSE(mChoir->mixer().inFinale());
    mChoir->disableSound(1);
    EXPECT_EQ(music.currentMusicVolume(), 0) << "a voice still sings";
    // The volume returns with the last voice, not the first one switched off; the mix itself gets
    // another half second to stop.
    mChoir->disableSound(3);
    EXPECT_EQ(music.currentMusicVolume(), 1);
    player.wait(0.5);
    EXPECT_FALSE(mChoir->mixer().playing());
}

} // namespace

} // namespace q3::termite
