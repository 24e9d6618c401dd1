/*
 * Plays the pump cave with the shared steps and with raw hand gestures, then compares the state
 * record, the item bar and the pictures in the scene with what the play should leave. Tests that
 * need a special situation write it into the record first and enter the scene afterwards, either
 * from the liana cave or by resuming at a waypoint. The whole road is played one step at a time,
 * each chosen from the record, so the same loop serves a new walk and one resumed from a collected
 * save.
 */
#include "drive/Sight.h"
#include "effects/emitters/Smoke3.h"
#include "game/core/Ripples.h"
#include "game/core/Sensors.h"
#include "playthrough/yellow/Spodek2Steps.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

// The pump cave, by touches alone.
namespace q3::spodek2 {

namespace {

constexpr int kFramesBetweenSaves = 211;

/// The vessel at the landing site as its scene leaves it once the six shards are glued in.
void assembleVessel(Player& player) {
    for (int shard = 1; shard <= 6; ++shard)
        player.set(fmt::format("Nadoba.strep{}=true", shard));
    player.set("Nadoba.nadobaSlozena=true");
}

// Starting with the elbow at place 1, the steps move it to 2, wait for the reservoir and pump for
// the flowers; then the trunk goes down, the elbow goes to 3, the periscope opens and the pumping
// fills the vessel; last, the elbow returns to 1 and he leaves.
void playToTheWayOut(Player& player) {
    // A step that changes nothing would be chosen again for ever; the bound turns that into a
    // failure.
    constexpr int kMostSteps = 60;
    for (int step = 0; step < kMostSteps; ++step) {
        player.waitUntil(
            "the player is in control", [&] { return player.hasControl(); }, 60);
        if (!stepTowardsTheFullVessel(player))
            return leave(player);
    }
    fail("The walk through the pump cave goes round in circles");
}

// The player lives only inside this function, so its game has ended before the first save is
// resumed. The collector starts after the change of scene is asked for, which keeps the saves to
// this cave's road.
std::vector<CollectedSave> savesOfTheMainRoad() {
    Player player;
    player.start();
    assembleVessel(player);
    player.goTo("Spodek2", "Spodek1");
    const SaveCollector collector(player, kFramesBetweenSaves);
    playToTheWayOut(player);
    return collector.saves();
}

class PumpCave : public GameTest {
protected:
    void walkIn() {
        player.goTo("Spodek2", "Spodek1");
        player.waitForArrival(kWayOut);
    }

    [[nodiscard]] bool monkeyShows(std::string_view clip) const { return shows(clip); }
};

} // namespace

TEST_F(PumpCave, WatersTheFlowersFillsTheVesselAndLeavesWithTheElbowBack) {
    assembleVessel(player);
    walkIn();
    EXPECT_FALSE(player.isEnabled("P10"));
    playToTheWayOut(player);

    EXPECT_TRUE(states().Nadoba.kytky);
    EXPECT_TRUE(states().Nadoba.voda);
    // Ten units make the vessel full, the same count that a later visit turns into water.
    EXPECT_EQ(states().Spodek2.cakanceNadoba, 10);
    EXPECT_EQ(states().Spodek2.trubka, 1);
    EXPECT_FALSE(player.hasItem(Items::trubka));
}

/// Every save of the main road resumes, and the first one can be played on to the way out.
TEST(PumpCaveSaves, EachCanBeResumed) {
    const std::vector<CollectedSave> saves = savesOfTheMainRoad();
    ASSERT_GT(saves.size(), 2U);
    for (std::size_t i = 0; i < saves.size(); ++i)
        checkResume(saves[i], [&](Player& resumed) {
            // The other saves are only resumed: playing each of them to the end would repeat
            // nearly the same road many times.
            if (i == 0)
                playToTheWayOut(resumed);
        });
    fmt::print("{} saves in all\n", saves.size());
}

TEST_F(PumpCave, TheAngryMonkeyThrowsHimBackUntilTheTubIsFedAgain) {
    // With the elbow at place 2 the tub gets no hot water, which is what angers the monkey.
    player.set("Spodek2.trubka=2");
    resumeAt("Spodek2", kLever);
    player.walkTo(kWayOut - 1);
    player.tapWhenReady("P10");
    player.waitUntil("the monkey has him", [&] { return monkeyShows("Op2Skret"); });
    EXPECT_FALSE(player.isEnabled("Opice2"));
    // Waypoint 5 counts as the platform, so the elbow can be moved below without another walk.
    player.waitForArrival(5, 10);
    player.waitUntil("he is back", [&] { return player.gnome().visible(); });
    EXPECT_EQ(global().destination(), "");

    moveElbow(player, 1);
    leave(player);
}

TEST_F(PumpCave, ASaveAtTheWayOutWithoutTheElbowStartsOnThePlatform) {
    player.set("Spodek2.trubka=0");
    // Place 0 means that no pipe holds the elbow, so it has to be in the bar as well, or it would
    // be nowhere.
    player.addItem(Items::trubka);
    resumeAt("Spodek2", kWayOut);
    // The save names waypoint 10, yet he starts at 5, within reach of the pipes where the elbow
    // belongs.
    EXPECT_EQ(player.gnome().positionId(), 5);
    EXPECT_TRUE(player.isEnabled("Chobot"));
    EXPECT_TRUE(shows("Op2NasranejVztek"));
}

/// On a wide screen the cave is taller than the view, which starts on him as he comes in from the lianas.
class PumpCaveOnAWideScreen : public GameTest {
protected:
    PumpCaveOnAWideScreen() : GameTest({.size = {2520, 1080}}) {}
};

TEST_F(PumpCaveOnAWideScreen, TheViewStartsOnTheGnomeComingInFromTheLianaCave) {
    player.goTo("Spodek2", "Spodek1");
    Camera& camera = player.scene().camera();
    // Read before the call below, which moves this same camera onto him and so gives the value to
    // compare with.
    const double startedAt = camera.spring.focusY;
    player.scene().focusOnSkritek(Motion::AtOnce);
    EXPECT_NEAR(startedAt, camera.spring.focusY, 2);
}

TEST_F(PumpCave, TheSteamAndItsTimersEndWithTheScene) {
    player.set("Spodek2.chobot=true");
    resumeAt("Spodek2", kPlatform);
    // These references are kept across the change of scene, so that both emitters can still be
    // asked about their state afterwards.
    const Ref<Smoke3> pipe = dynamic_cast<Smoke3&>(player.object("ParaTrubka"));
    const Ref<Smoke3> trunk = dynamic_cast<Smoke3&>(player.object("ParaChobot"));
    EXPECT_FALSE(pipe->enabled());
    EXPECT_TRUE(trunk->enabled() && trunk->running());
    // Turning the trunk up leaves a delayed stop of its steam, which must not outlive the scene.
    const Point start = player.reach("Chobot");
    // The reverse of turning the trunk down: 60 units up, as y grows downwards. The scene is left
    // straight after it, without waiting for the steam to stop.
    player.hand().drag({start, start - Point{0, 60}}, 0.1);
    EXPECT_FALSE(states().Spodek2.chobot);
    player.goTo("Spodek2", "Spodek1");
    EXPECT_FALSE(pipe->running());
    EXPECT_FALSE(trunk->running());
}

} // namespace q3::spodek2

namespace q3::spodek2 {

TEST_F(PumpCave, HeListensAtTheLadderWhetherOrNotTheTubIsFedAndCanListenAgain) {
    for (const std::string_view elbow : {"Spodek2.trubka=1", "Spodek2.trubka=2"}) {
        player.set(elbow);
        // Resuming builds the scene again, so the second elbow position starts with him on the
        // platform and not in the middle of listening.
        resumeAt("Spodek2", kPlatform);
        player.drop(Items::fletna, "PoslechR");
        player.waitUntil(
            "he listens", [&] { return player.gnome().isListeningOnFlute(); }, 3);
        player.wait(2);
        // The ripple that marks the spot is gone while he listens and must be back once he is in
        // control, together with the hotspot.
        EXPECT_EQ(player.scene().ripples().getKruh("PoslechR"), nullptr);
        player.waitForControl(10);
        EXPECT_TRUE(player.isEnabled("PoslechR"));
        EXPECT_NE(player.scene().ripples().getKruh("PoslechR"), nullptr);
    }
}

} // namespace q3::spodek2

namespace q3::spodek2 {

TEST_F(PumpCave, MonkeyTwoWakesWhenTouchedAndRagesWhileItsTubIsCold) {
    resumeAt("Spodek2", kLever);
    // The elbow is still at place 1 here, so the tub is warm: the touch wakes the monkey, and it
    // takes no other touch until it has run through its clips and looks about.
    player.tapWhenReady("Opice2");
    EXPECT_FALSE(player.isEnabled("Opice2"));
    waitForClip("Op2Probuzeni2", 5);
    waitForClip("Op2Haleka2", 5);
    waitForClip("Op2Kouka", 5);
    EXPECT_TRUE(player.isEnabled("Opice2"));

    // With the tub cold it rages as soon as the scene starts, and a touch while it looks about
    // sends it back to the start of the rage.
    player.set("Spodek2.trubka=2");
    resumeAt("Spodek2", kLever);
    EXPECT_TRUE(shows("Op2NasranejVztek"));
    waitForClip("Op2NasranejKouka", 5);
    player.tapWhenReady("Opice2");
    EXPECT_TRUE(shows("Op2NasranejVztek"));
    waitForClip("Op2NasranejKouka", 5);
    EXPECT_TRUE(player.isEnabled("Opice2"));
}

} // namespace q3::spodek2

namespace q3::spodek2 {

TEST_F(PumpCave, AVesselLeftJustAfterItsTenthUnitHoldsWaterFromTheNextVisitOn) {
    player.set("Spodek2.cakanceNadoba=10");
    player.goTo("Spodek2", "Spodek1");
    EXPECT_FALSE(states().Nadoba.voda) << "only an assembled vessel holds water";

    assembleVessel(player);
    // Water is decided on entering the scene, from the ten units and the assembled vessel
    // together, so the cave has to be entered again after the shards are set.
    player.goTo("Spodek2", "Spodek1");
    EXPECT_TRUE(states().Nadoba.voda);
    EXPECT_DOUBLE_EQ(player.object("Nadoba").y(), 226.5);
}

} // namespace q3::spodek2

namespace q3::spodek2 {

TEST_F(PumpCave, TheVesselsPipeTakesTheElbowOnlyWhileTheTrunkIsDownAndThenHoldsTheTrunk) {
    resumeAt("Spodek2", kPlatform);
    const Point start = player.reach("Trubka1");
    player.hand().press(start);
    // The places open in answer to the elbow being picked up, so the press gets two frames to take
    // effect before they are looked at.
    player.waitFrames(2);
    EXPECT_FALSE(player.isEnabled("Trubka3"));
    // The place is closed, so the aim is worked out from a point in the hotspot's own coordinates;
    // further down, where it is open, its touch point is used.
    const Point vesselPipe = player.hotspot("Trubka3").localToGlobal({68, 52});
    player.hand().glide(start, vesselPipe, 20);
    player.hand().release(vesselPipe);
    player.waitUntil(
        "the elbow is back in the bar", [&] { return player.hasItem(Items::trubka); }, 2);
    EXPECT_EQ(states().Spodek2.trubka, 0);

    turnTrunkDown(player);
    // Taken from the bar, once it has flown home, the elbow opens the places that it can go to.
    std::optional<Point> inBar;
    player.waitUntil("the elbow can be taken from the bar", [&] {
        const DisplayObject* icon = findItem(Items::trubka);
        // The point is stored as part of the condition, so once the wait has succeeded it holds a
        // value from the same frame in which the icon could be touched.
        return icon && (inBar = findTouchPoint(*icon));
    });
    player.hand().press(*inBar);
    player.waitFrames(2);
    ASSERT_TRUE(player.isEnabled("Trubka3"));
    const Point onPipe = player.reach("Trubka3");
    player.hand().glide(*inBar, onPipe, 20);
    player.hand().release(onPipe);
    player.waitUntil(
        "the elbow is on the vessel's pipe", [] { return states().Spodek2.trubka == 3; }, 2);
    // While the elbow sits on the vessel's pipe the trunk cannot be turned up again.
    EXPECT_FALSE(player.isEnabled("Chobot"));
    EXPECT_FALSE(player.hasItem(Items::trubka));
}

} // namespace q3::spodek2

namespace q3::spodek2 {

// The reservoir's place and the vessel's pipe show the same image; each must still show its own.
TEST_F(PumpCave, TheElbowShowsAtThePlaceThatHoldsIt) {
    // A value of the elbow's record, the picture that belongs to it and where that picture must
    // stand.
    struct Place {
        int trubka;
        std::string_view picture;
        Point at;
    };
    const Place places[] = {
        {1, "Koleno1", {530, 316}}, {2, "Koleno2", {530, 267}}, {3, "Koleno3", {1320, 425}}};
    for (const Place& place : places) {
        SCOPED_TRACE(place.picture);
        player.set(fmt::format("Spodek2.trubka={}", place.trubka));
        // Place 3 takes the elbow only with the trunk down, so the trunk is down for all three to
        // keep the record consistent.
        player.set("Spodek2.chobot=true");
        resumeAt("Spodek2", kPlatform);
        for (const Place& other : places) {
            const DisplayObject& picture = player.object(other.picture);
            // All three pictures are checked for each place, nine pairs in all. With the elbow at
            // 2, Koleno2 shows while Koleno1 and Koleno3 are hidden, and the hidden ones must keep
            // their positions too.
            EXPECT_EQ(picture.visible(), other.trubka == place.trubka) << other.picture;
            EXPECT_EQ(picture.position(), other.at) << other.picture;
        }
    }
}

} // namespace q3::spodek2
