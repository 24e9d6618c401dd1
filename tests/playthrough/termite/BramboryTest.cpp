/*
 * Plays the cave scene "Brambory" through a scripted player: tubers are pulled, the bee is freed
 * or disturbed, and the music and the corridor's gate are watched. Tests that need a particular
 * position write it into the state before goTo, so that the scene is built from it. The visit is
 * also recorded as a series of saves, and each one is resumed and played on to the chute by the
 * same finishing routine. That routine asks where he is instead of assuming a starting point.
 */
#include "BramborySteps.h"
#include "game/core/Scene.h"
#include "game/core/camera/Camera.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::brambory {

namespace {

constexpr int kFramesBetweenSaves = 300;

class TuberCave : public GameTest {
protected:
    /// From the chute into the cave.
    void arrive() {
        player.goTo("Brambory", "Skluzavka");
        player.waitForArrival(6);
        enterCave(player);
    }

    /// The hotspot of the perch that the bee sits on; empty while it flies.
    [[nodiscard]] std::string perch() const {
        // The first enabled perch in this order is the answer, and the empty string tells callers
        // that the bee sits on none of them.
        for (const std::string_view perch : {"Cm1", "Cm2", "Cm3", "Cm4"})
            if (player.isEnabled(perch))
                return std::string(perch);
        return {};
    }

    // Both ends are included: 3 and 7 ask about P3, P4, P5, P6 and P7. With from above to the loop
    // never runs and the answer is false.
    [[nodiscard]] bool anyWalkHotspot(int from, int to) const {
        for (int waypoint = from; waypoint <= to; ++waypoint)
            if (player.isEnabled(fmt::format("P{}", waypoint)))
                return true;
        return false;
    }
};

/// Whatever a save has him doing, he frees the bee and goes back to the chute.
void finishTheVisit(Player& player) {
    // A destination that is already set means that he is on his way out, so only the change of
    // level is awaited and the cave's steps are skipped.
    if (!global().destination().empty())
        return player.waitForLevel("Skluzavka");
    // A save may find him outside the cave; he has to be inside before the pulls begin.
    if (!inCaveNow(player))
        enterCave(player);
    freeTheBeeFromHere(player);
    leaveForChute(player);
}

std::vector<CollectedSave> savesOfTheVisit() {
    Player player;
    player.start();
    // The collector is created before the first goTo, so that the arrival is covered as well as
    // the pulls.
    const SaveCollector collector(player, kFramesBetweenSaves);
    player.goTo("Brambory", "Skluzavka");
    enterCave(player);
    freeTheBee(player);
    leaveForChute(player);
    return collector.saves();
}

} // namespace

TEST_F(TuberCave, SevenPullsFreeTheBeeAndTheChuteHearsOfIt) {
    arrive();
    EXPECT_TRUE(beeShows());
    freeTheBee(player);
    EXPECT_TRUE(states().Skluzavka.hudba);
    EXPECT_EQ(global().music().currentMusicName(), "Brambory/HuFreeCmelak");
    EXPECT_TRUE(player.scene().camera().zoomEnabled());
    // H has gone back down by itself; raising it again only cheers him.
    player.waitUntil("H is down again", [] { return states().Brambory.H == 3 && tubersStill(); });
    EXPECT_FALSE(player.isEnabled("Cm1") || player.isEnabled("Cm2") || player.isEnabled("Cm3") ||
                 player.isEnabled("Cm4"));
    leaveForChute(player);
}

TEST(TuberCaveSaves, EachResumesAndTheBeeIsFreed) {
    const std::vector<CollectedSave> saves = savesOfTheVisit();
    // Without this an empty list would let the loop below pass with nothing resumed.
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

TEST_F(TuberCave, ThePullsFromTheFirstHeightsAreTheShortest) {
    const std::vector<std::string_view> shortest = pullsToFreeTheBee();
    // Only the number of pulls is compared, so a different sequence of the same length would pass
    // too.
    EXPECT_EQ(shortest.size(), std::size(kFreeingPulls));
}

TEST_F(TuberCave, ThePerchedBeeFliesWhenTouchedAndLandsAgain) {
    arrive();
    player.waitUntil("the bee sits on a perch", [&] { return !perch().empty(); });
    // The name is kept because perch() no longer gives it once the bee has flown.
    const std::string sitsOn = perch();
    const Point at = player.reach(sitsOn);
    player.hand().press(at);
    // The finger is still down here: the press alone must send the bee off, within one frame, and
    // the release must not bring it back.
    player.waitFrames(1);
    EXPECT_FALSE(player.isEnabled(sitsOn));
    player.hand().release(at);
    EXPECT_TRUE(perch().empty());
    player.waitUntil("it lands again", [&] { return !perch().empty(); });
}

TEST_F(TuberCave, HRaisedUnderThePerchedBeeSendsItStraightOut) {
    // One pull from the top: E1 raises H from its middle height.
    player.set("Brambory.H=2");
    player.set("Brambory.E=1");
    arrive();
    player.waitUntil("the bee sits on a perch", [&] { return !perch().empty(); });
    pullDown(player, "E1");
    EXPECT_EQ(states().Brambory.H, 1);
    // cmelak is 5 while the bee makes its way out, with zooming switched off, and becomes 6 at the
    // end, when zooming returns.
    EXPECT_EQ(states().Brambory.cmelak, 5);
    EXPECT_TRUE(perch().empty());
    EXPECT_FALSE(player.scene().camera().zoomEnabled());
    player.waitUntil("the bee is out", [] { return states().Brambory.cmelak == 6 && !beeShows(); });
    EXPECT_TRUE(player.scene().camera().zoomEnabled());
}

TEST_F(TuberCave, HRaisedAfterTheBeeIsFreeLeavesTheCameraToThePlayer) {
    player.set("Brambory.H=2");
    player.set("Brambory.E=1");
    // The pull is the same as in the test before, but with cmelak at 6 there is no bee left to
    // follow, so the camera must stay free.
    player.set("Brambory.cmelak=6");
    arrive();
    pullDown(player, "E1");
    EXPECT_EQ(states().Brambory.H, 1);
    EXPECT_FALSE(beeShows());
    player.waitUntil("the tubers hang still", tubersStill);
    EXPECT_TRUE(player.scene().camera().zoomEnabled());
}

TEST_F(TuberCave, TheGateShutsTheCorridorUntilItIsRaisedAgain) {
    player.goTo("Brambory", "Skluzavka");
    player.walkTo(3);
    // A goes down and pushes C up to its middle height; he steps back into the cave.
    pullDown(player, "A1");
    player.waitForArrival(2);
    EXPECT_EQ(states().Brambory.A, 2);
    EXPECT_FALSE(anyWalkHotspot(3, 7));
    EXPECT_TRUE(player.isEnabled("P0"));
    // Pulling C2 takes A from 2 back to 1, which opens P3 to P7 again beside P0.
    pullDown(player, "C2");
    EXPECT_EQ(states().Brambory.A, 1);
    for (int waypoint = 0; waypoint <= 7; ++waypoint)
        EXPECT_TRUE(player.isEnabled(fmt::format("P{}", waypoint))) << waypoint;
    leaveForChute(player);
}

TEST_F(TuberCave, TubersCannotBeReachedFromTheCorridor) {
    player.goTo("Brambory", "Skluzavka");
    player.walkTo(3);
    // He sets off for the corridor while D and F are still moving: their ends switch nothing on there.
    pullDown(player, "D2");
    // A bare tap sends him off at once; waiting for the tubers first would let them settle while
    // he is still in the cave.
    player.tap("P5");
    player.waitUntil("the tubers hang still", tubersStill);
    player.waitForArrival(5);
    for (const std::string_view hotspot : TuberPuzzle::hotspots())
        EXPECT_FALSE(player.isEnabled(hotspot)) << hotspot;
    player.walkTo(3);
    EXPECT_TRUE(player.isEnabled("F2"));
    EXPECT_TRUE(player.isEnabled("B2"));
    EXPECT_FALSE(player.isEnabled("D2"));
}

TEST_F(TuberCave, LeavingWhileTheBeeCrawlsOutKeepsTheChutesTune) {
    player.set("Brambory.H=1");
    player.set("Brambory.cmelak=5");
    player.goTo("Brambory", "Saved");
    // The state moves from 5 to 6 and hudba is set as soon as the scene is built, while the bee
    // can still be seen. Leaving before it is out therefore loses nothing.
    EXPECT_EQ(states().Brambory.cmelak, 6);
    EXPECT_TRUE(states().Skluzavka.hudba);
    EXPECT_TRUE(beeShows());
    player.waitUntil("the bee is out", [] { return !beeShows(); });
    EXPECT_EQ(states().Brambory.H, 3);
}

TEST_F(TuberCave, ASaveInFlightWithHUpSendsTheBeeOut) {
    // H is already at 1 when the scene is built, so the bee has to react without any pull.
    player.set("Brambory.H=1");
    player.set("Brambory.cmelak=2");
    player.goTo("Brambory", "Saved");
    // H stays up until the bee has used it.
    player.wait(2);
    EXPECT_EQ(states().Brambory.H, 1);
    player.waitUntil("the bee is out", [] { return states().Brambory.cmelak == 6 && !beeShows(); });
    EXPECT_EQ(states().Brambory.H, 3);
}

TEST_F(TuberCave, AFreeBeeIsNeitherSeenNorHeard) {
    player.set("Brambory.cmelak=6");
    player.goTo("Brambory", "Skluzavka");
    EXPECT_FALSE(beeShows());
    EXPECT_FALSE(global().atmoLoops().isAtmoLoop("Brambory/CmelLoop"));
    player.waitForArrival(6);
    leaveForChute(player);
}

} // namespace q3::brambory

namespace q3::brambory {

TEST_F(TuberCave, TheMusicComesBackOnceAPauseAfterItsLastEnd) {
    Music& music = global().music();
    const auto playing = [&] {
        return music.currentMusic() && music.currentMusicName() == "Brambory/HuBrambora";
    };
    player.goTo("Brambory", "Skluzavka");
    player.wait(14);
    EXPECT_FALSE(playing());
    player.waitUntil("the cave's music plays", playing, 10);
    // It ends twice, five seconds apart: only the second end sets the pause.
    music.stopMusic(0.1);
    player.wait(5);
    music.playMusic("Brambory/HuBrambora");
    player.wait(0.5);
    music.stopMusic(0.1);
    // The two ends tell the pauses apart: 12 seconds after the second stop, 17.5 have gone by
    // since the first. The music must return within 4 more, at about 16, so a pause counted from
    // the first end would already have brought it back here.
    player.wait(12);
    EXPECT_FALSE(music.currentMusic());
    player.waitUntil("the music is back", playing, 4);
}

} // namespace q3::brambory
