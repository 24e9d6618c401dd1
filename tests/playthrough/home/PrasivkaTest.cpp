/*
 * Plays the puffball hill through its stages: the spirit called with the flute, the hoisting of
 * the cockpit, and landing, boarding and taking off in the finished vessel. Flags set before the
 * scene is entered decide which stage it is in, and the exit tag shows where a flight or walk led.
 * Interrupted sequences are checked by restarting or leaving halfway and looking at the flags that
 * their end would change. The pond and the tufts are checked through their display containers, and
 * the splash's note is tested as a plain function without a scene.
 */
#include "PrasivkaSteps.h"
#include "assets/timeline/TimelineMovie.h"
#include "game/core/Scene.h"
#include "game/gnome/Skritek.h"
#include "scenes/home/prasivka/Pond.h"
#include "state/Directions.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace q3::prasivka {

namespace {

class PuffballHill : public GameTest {
protected:
    // The base class's version must be named in full, because this shorter one hides it.
    void resumeAt(int waypoint) { GameTest::resumeAt("Prasivka", waypoint, "Saved"); }

    [[nodiscard]] bool marked() const { return player.scene().ripples().getKruh("DuchPrasivky"); }

    // The flute goes to wherever he stands and not to a hotspot, so his position is converted to
    // the coordinates of the scene's parent. Without control the drag could come too early.
    void dropFluteOnGnome() {
        player.waitForControl();
        player.drag(player.object(Items::fletna), player.gnome().getPosition(*player.scene().parent()));
    }
};

} // namespace

TEST_F(PuffballHill, TheSpiritIsHeardOnTheWayFromTheHouseToTheCave) {
    player.goTo("Prasivka", "Domek");
    player.waitForArrival(12);
    summonSpirit(player);
    EXPECT_TRUE(states().Prasivka.slyselDucha);
    EXPECT_EQ(states().Domek.tutorial, 5);
    EXPECT_FALSE(player.gnome().noIdle);

    // Now that he knows the tune he plays it without listening.
    player.set("Domek.tutorial=2");
    summonSpirit(player);
    // Listening would have raised the tutorial to 5 again, as in the first round; 2 shows that he
    // only played.
    EXPECT_EQ(states().Domek.tutorial, 2);
    leaveForCave(player);
}

TEST_F(PuffballHill, HeChangesLayersOnTheWayFromTheCaveToTheHouse) {
    player.goTo("Prasivka", "Konstrukter");
    player.waitForArrival(1);
    // He must share a container with the waypoint he stands at, or he would be drawn in the wrong
    // layer.
    EXPECT_EQ(player.gnome().parent(), player.hotspot("P1").parent());
    player.walkTo(3);
    EXPECT_EQ(player.gnome().parent(), player.hotspot("P3").parent());
    player.walkTo(2);
    EXPECT_EQ(player.gnome().parent(), player.hotspot("P2").parent());
    leaveForHouse(player);
}

TEST_F(PuffballHill, TheFluteOnTheGnomeCountsOnlyAroundThePuffball) {
    // Waypoint 20 lies outside the puffball's surroundings and 17 within. The mark shows the
    // difference before the flute is used and goes out once the spirit has been heard.
    resumeAt(20);
    player.wait(2);
    dropFluteOnGnome();
    player.wait(5);
    EXPECT_FALSE(states().Prasivka.slyselDucha);
    EXPECT_FALSE(marked());

    player.walkTo(17);
    EXPECT_TRUE(marked());
    dropFluteOnGnome();
    player.waitForArrival(21);
    EXPECT_TRUE(states().Prasivka.slyselDucha);
    EXPECT_FALSE(marked());
}

TEST_F(PuffballHill, TheCockpitIsHoistedEvenAfterARestart) {
    player.set("Konstrukter.vytahujeKokpit=true");
    player.set("Houbar.houbarNemaNuz=true");
    player.set("Krater.odstrelen=true");
    player.set("Mesicek.letiNahoru=true");
    player.goTo("Prasivka", "KonstrukterKokpit");
    // The restart comes in the middle of the hoist, which then has to run to its end from the
    // saved flag alone.
    player.wait(3);
    player.restart();
    player.resume();
    player.waitForExit("Vesmir", "PrasivkaOdletHoubar");
    // The finished hoist clears its own flag and those left from earlier flights, but the vessel
    // does not yet count as built.
    EXPECT_FALSE(states().Konstrukter.vytahujeKokpit);
    EXPECT_FALSE(states().Krater.odstrelen);
    EXPECT_FALSE(states().Mesicek.letiNahoru);
    EXPECT_FALSE(states().Prasivka.sestavilUfo);
}

TEST_F(PuffballHill, HeLandsGetsOutBoardsAndTakesOffWithAndWithoutTheRing) {
    for (const bool ring : {false, true}) {
        // Set before the scene is built. The ring decides which boarding and take-off clips are
        // awaited below.
        states().Chram.ufoPrsten = ring;
        player.goTo("Prasivka", "Vesmir");
        EXPECT_TRUE(states().Prasivka.sestavilUfo && states().Konstrukter.poprve);
        player.tapWhenReady("UfoVystup");
        player.walkTo(19);
        player.drop(Items::fletna, "Prasivka");
        // With the vessel standing there the flute must call no spirit, so three seconds pass
        // before the check.
        player.wait(3);
        EXPECT_FALSE(states().Prasivka.slyselDucha || marked());

        player.tapWhenReady("Prasivka");
        waitForClip(ring ? "UfoNastup2" : "UfoNastup");
        player.tapWhenReady("UfoOdlet");
        waitForClip(ring ? "UfoStartuje" : "PrasifkaUfoOdlet2");
        player.waitForExit("Vesmir", "PrasivkaOdlet");
        // The next round enters the hill again, so the level he flies to must have finished
        // loading first.
        player.waitForLevel("Vesmir");
    }
}

TEST_F(PuffballHill, HeIdlesAgainAfterGettingOut) {
    player.set("Prasivka.sestavilUfo=true");
    resumeAt(25);
    player.tapWhenReady("Prasivka");
    player.waitForArrival(26);
    // Waypoint 26 is aboard and 25 on the ground. Idling is off while he is inside and must come
    // back when he is out.
    EXPECT_TRUE(player.gnome().noIdle);
    player.tapWhenReady("Prasivka");
    player.waitForArrival(25);
    EXPECT_FALSE(player.gnome().noIdle);
}

TEST_F(PuffballHill, HeHopsInWhicheverWayHeFaces) {
    player.set("Prasivka.sestavilUfo=true");
    resumeAt(25);
    player.waitForHotspot("Prasivka");
    player.waitForControl();
    // Turned left on purpose, since the hop has to begin at once from either side.
    player.gnome().setDirection(Directions::DIRECTION_LEFT);
    player.tap("Prasivka");
    EXPECT_THAT(player.gnome().describe(), testing::HasSubstr("pose Poskok"));
    EXPECT_TRUE(player.gnome().noIdle);
}

TEST_F(PuffballHill, AGameSavedAboardResumesAboardOnlyIfThereIsAVessel) {
    resumeAt(26);
    EXPECT_FALSE(player.isEnabled("UfoOdlet"));
    // Without a vessel the saved place aboard cannot hold, so he must be on the ground and able to
    // walk.
    player.walkTo(20);

    player.set("Prasivka.sestavilUfo=true");
    resumeAt(26);
    EXPECT_EQ(player.gnome().parent()->name(), "SkretKokpit");
    player.tapWhenReady("UfoOdlet");
    player.waitForExit("Vesmir", "PrasivkaOdlet");
}

TEST_F(PuffballHill, SmokeLabelsWithoutAnExhaustDoNothing) {
    resumeAt(9);
    // The labels are sent with no source while no exhaust exists, and the scene has to ignore
    // them.
    for (const auto* label : {"SmokePause", "SmokeResume", "SmokeSpeedUp"})
        EXPECT_NO_THROW(player.scene().onAnimLabel(nullptr, label)) << label;
}

TEST_F(PuffballHill, NothingOfAHoistThatWasCutShortRunsOn) {
    player.set("Krater.odstrelen=true");
    player.goTo("Prasivka", "KonstrukterKokpit");
    player.wait(3);
    player.goTo("Prasivka", "Domek");
    // Long enough for a leftover hoist to reach its end, which would clear the flag set above.
    player.wait(25);
    EXPECT_TRUE(states().Krater.odstrelen);
    player.walkTo(9);
}

TEST_F(PuffballHill, TheFishComesUpAtTheNewestRingWhileThatLasts) {
    resumeAt(9);
    player.tap("Ryba4");
    player.tap("Ryba1");
    const Ref<Container> rings = player.object("Kruhy").parent();
    ASSERT_EQ(rings->numChildren(), 2);
    player.waitUntil("the fish comes up", [&] { return shows("RybaHladina0") || shows("RybaHladina1"); });
    // The fish's clips replace one another in this container, so the container is kept and not the
    // clip.
    const Ref<Container> fish =
        player.object(shows("RybaHladina0") ? "RybaHladina0" : "RybaHladina1").parent();
    // Child 1 is the ring of the second tap. The fish must surface there and not at the older
    // ring.
    EXPECT_EQ(fish->childAt(0)->position(), rings->childAt(1)->position());

    player.waitUntil(
        "the fish is back home",
        [&] {
            return fish->childAt(0)->position() == Point{1513, 902};
        },
        5);
    EXPECT_TRUE(fish->childAt(0)->name() == "Ryba2" || fish->childAt(0)->name() == "Ryba3");
    EXPECT_EQ(rings->numChildren(), 0);
}

TEST_F(PuffballHill, EveryTuftPuffsOnceWhenTouched) {
    resumeAt(9);
    for (int number = 0; number < 10; ++number) {
        const std::string name = "Trs" + std::to_string(number);
        const Ref<Container> layer = player.hotspot(name).parent();
        const auto puffing = [&] {
            int count = 0;
            for (int index = 0; index < layer->numChildren(); ++index)
                if (const auto movie = layer->childAt(index).as<TimelineMovie>())
                    count += movie->isPlaying();
            return count;
        };
        player.tap(name);
        EXPECT_EQ(puffing(), 1) << name;
        player.wait(2);
        EXPECT_EQ(puffing(), 0) << name;
    }
}

TEST(PuffballPond, TheSplashRisesFromLeftToRight) {
    // The values pin the edges: 1165.9 is still note 0 and 1166 already 1. From there to 1628
    // seven steps take 462 units, 66 each on average. At 1711, 83 further on, the note is still 8,
    // so the top is capped.
    const std::pair<double, int> cases[] = {{1096, 0},   {1165.9, 0}, {1166, 1},
                                            {1627.9, 7}, {1628, 8},   {1711, 8}};
    for (const auto& [x, note] : cases)
        EXPECT_EQ(Pond::splashNote(x), note) << x;
}

} // namespace q3::prasivka
