/*
 * Plays the level "Mesicek" from landing to take-off, and then its awkward moments: a star
 * dismissed halfway, a tune plucked wrongly, saves and loads in mid-movement. The common road
 * comes from the shared steps, while the fixture starts him at a saved waypoint or straight in the
 * burrow, without solving the star. Many checks sit between two waits, so the order of the calls
 * is part of what is tested.
 */
#include "MesicekSteps.h"
#include "engine/Engine.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "game/saves/SaveSlots.h"
#include "scenes/space/mesicek/star/DuchHvezdice.h"
#include "support/GameTest.h"

namespace q3::mesicek {

namespace {

class SmallMoon : public GameTest {
protected:
    using GameTest::GameTest;

    void startAt(int waypoint) {
        saveGnomeAt(waypoint);
        player.goTo("Mesicek");
        player.waitForFade();
    }

    // Stands in for the star and the climb down: the records say that the hole is open and he is
    // below, and 16 is the waypoint where goDown ends.
    void startInBurrow() {
        player.set("Mesicek.diraOtevrena=true");
        player.set("Mesicek.vNore=true");
        startAt(16);
    }

    // A failed ASSERT_TRUE leaves only this helper; the calling test runs on.
    void load(int slot) {
        ASSERT_TRUE(global().saveSlots().loadFromSlot(slot));
        player.waitForLevel("Mesicek");
    }

    // The pause follows the last antenna too, so it counts towards the gap before the next call.
    void pluck(std::initializer_list<int> antennae, double pause = 0.5) {
        for (const int antenna : antennae) {
            player.tap(antenna == 1 ? "Tykadlo1" : "Tykadlo2");
            player.wait(pause);
        }
    }

    void expectStarToGoQuietly() {
        // Held by Ref, so the children counted below belong to the star that was dismissed, even
        // when another is called later.
        const Ref<DuchHvezdice> dismissed = star(player);
        player.waitUntil("the star is gone", [&] {
            // Checked at every poll, so neither hotspot may come back for a moment while the star
            // leaves.
            EXPECT_FALSE(player.isEnabled("HvezdiceStred") || player.isEnabled("HvezdiceRamena"));
            return dismissed->numChildren() == 0;
        });
        EXPECT_FALSE(global().guiInventory()->isHidden());
        EXPECT_FALSE(states().Mesicek.diraOtevrena);
    }

    // Returns shortly after he has set off, so the star is dismissed while he is still walking.
    void walkOff() {
        player.tap("P9");
        player.waitUntil("he has set off", [&] { return player.gnome().isWalking(); });
        player.wait(0.1);
    }
};

class SmallMoonBySeed : public SmallMoon, public testing::WithParamInterface<int> {
protected:
    SmallMoonBySeed() : SmallMoon({.seed = static_cast<std::uint64_t>(GetParam())}) {}
};

} // namespace

TEST_P(SmallMoonBySeed, TheStarTheBeetleAndTheKeyBendTheTail) {
    player.addItem(Items::klic);
    player.goTo("Mesicek", "Vesmir");
    getOut(player);
    callStar(player);
    solveStar(player);
    goDown(player);
    wakeBeetle(player);
    useKey(player);
    climbOut(player);
    EXPECT_EQ(dynamic_cast<Container&>(player.object("SmokeEmiter")).numChildren(), 1);
    takeOff(player);
    // The bent tail outlasts the departure, and the key stays behind in the beetle.
    EXPECT_TRUE(states().Mesicek.letiNahoru);
    EXPECT_FALSE(states().Mesicek.vNore);
    EXPECT_FALSE(player.hasItem(Items::klic));
}

INSTANTIATE_TEST_SUITE_P(Seeds, SmallMoonBySeed, testing::Values(1, 2, 3));

TEST_F(SmallMoon, AFifthCellPushesTheOutermostOntoAnotherArm) {
    startAt(6);
    callStar(player);
    // Two moves from arm 0 to arm 2. Arm 2 goes from three cells to four; the second move would
    // make five, so it stays at four and one cell lands elsewhere. The total remains 15.
    for (const int arm : {0, 2, 0, 2})
        tapStarAt(player, arm);
    player.wait(2);
    const Arms& arms = star(player).ramena();
    int cells = 0;
    for (int arm = 0; arm < StarRules::kArms; ++arm)
        cells += arms.rules().count(arm);
    EXPECT_EQ(arms.rules().count(2), 4);
    EXPECT_EQ(cells, 15);
    EXPECT_EQ(arms.numChildren(), 15);
}

TEST_F(SmallMoon, ADismissedStarTakesNoMoreTouchesAndCanBeCalledAgain) {
    player.set("Mesicek.slyselDucha=true");
    startAt(6);
    callStar(player);
    player.tap("HvezdiceStred"); // it is still swallowing when he leaves
    walkOff();
    expectStarToGoQuietly();

    player.walkTo(7);
    player.drop(Items::fletna, "Dira");
    player.waitForHotspot("HvezdiceStred"); // it is still arriving when he leaves
    walkOff();
    expectStarToGoQuietly();

    callStar(player);
    const Point grip = player.reach("HvezdiceRamena"); // it is being turned when he leaves
    player.hand().press(grip, 1);
    // The walk is ordered from the gnome directly, while finger 1 goes on holding the arms.
    player.gnome().onSensorPressed(6);
    player.wait(0.8);
    expectStarToGoQuietly();
    player.hand().release(grip, 1);
}

TEST_F(SmallMoon, AWrongOrLateAntennaStartsTheTuneOver) {
    startInBurrow();
    // Without its wrong third note this is exactly the tune 1, 2, 2, 1, 1, 2, so a beetle that
    // merely skipped wrong notes would wake here.
    pluck({1, 2, 1, 2, 1, 1, 2});
    player.wait(8);
    // The notes of this call and the next are right together; only the gap of 7.1 seconds spoils
    // them. The last attempt succeeds with gaps of 6.7, so the limit lies between the two.
    pluck({1}, 7.1);
    pluck({2, 2, 1, 1, 2});
    player.wait(9);
    EXPECT_FALSE(states().Mesicek.psycho);
    pluck({1, 2, 2, 1, 1, 2}, 6.7);
    EXPECT_TRUE(states().Mesicek.psycho);
}

TEST_F(SmallMoon, WithoutTheKeyTheBeetleFallsAsleepAgain) {
    player.addItem(Items::klic);
    startInBurrow();
    // The skull is still closed, so the key is refused and stays with him for the end of the test.
    player.drop(Items::klic, "Prso");
    EXPECT_TRUE(player.hasItem(Items::klic));
    wakeBeetle(player);
    player.tap("Prso");
    climbOut(player);
    goDown(player);
    // Going out and coming back has reset both records, so the tune has to be played again before
    // the key fits.
    EXPECT_FALSE(states().Mesicek.psycho);
    EXPECT_FALSE(states().Mesicek.prsoOvevreny);
    wakeBeetle(player);
    useKey(player);
}

TEST_F(SmallMoon, TheOpenedHoleStaysOpenThroughARestart) {
    player.goTo("Mesicek", "Vesmir");
    getOut(player);
    callStar(player);
    solveStar(player);
    player.restart();
    player.resume();
    EXPECT_TRUE(states().Mesicek.diraOtevrena);
    goDown(player);
}

// The beetle's music comes back ten seconds after it ends, by the clock that it plays by: also while the
// game is in the background.
TEST_F(SmallMoon, TheSleepMusicComesBackTenSecondsAfterItsEndWhileTheGameIsAway) {
    constexpr std::string_view kSleepMusic = "Mesicek/BroukNormalmod";
    startInBurrow();
    ASSERT_EQ(global().music().currentMusicName(), kSleepMusic);
    player.waitUntil(
        "the music has ended", [] { return !global().music().currentMusic(); }, 60);
    engine().setPaused(true);
    // Silent at 9.5 seconds and due at 10; the next wait carries the clock to 10.5.
    player.wait(9.5);
    EXPECT_FALSE(global().music().currentMusic());
    player.wait(1);
    engine().setPaused(false);
    // No time passes after the pause is lifted, so the music must have started during it.
    EXPECT_EQ(global().music().currentMusicName(), kSleepMusic);
}

TEST_F(SmallMoon, TheKeyStaysInThroughARestartAndTurnsTheTailBack) {
    player.addItem(Items::klic);
    startInBurrow();
    wakeBeetle(player);
    useKey(player);
    player.restart();
    player.resume();
    // No key is dropped this time: the one left in the beetle is turned by a tap.
    player.tapWhenReady("Prso");
    player.waitUntil("the tail bends back", [] { return !states().Mesicek.letiNahoru; });
    player.waitForHotspot("Prso");
    // An identity matrix shows that the swing of the tail has left no transform on his parent.
    EXPECT_EQ(player.gnome().parent()->matrix(), Matrix{});
    player.tapWhenReady("Vychod1");
    player.waitForArrival(7);
    EXPECT_FALSE(player.isEnabled("P18"));
}

TEST_F(SmallMoon, TheBreastTakesNoTouchWhileTheKeySlidesOut) {
    player.addItem(Items::klic);
    startInBurrow();
    wakeBeetle(player);
    player.drop(Items::klic, "Prso");
    player.waitUntil("the tail bends", [] { return states().Mesicek.letiNahoru; });
    // The sensor exists again before the key has slid out, and in that interval the hotspot must
    // be disabled.
    player.waitUntil("the burrow is back", [] { return bool(global().sensors().getSensor("Prso")); });
    EXPECT_FALSE(player.isEnabled("Prso"));
    player.waitForHotspot("Prso");
}

TEST_F(SmallMoon, HeSwingsWithTheTailOnlyWhileHeIsOnIt) {
    player.set("Mesicek.letiNahoru=true");
    startAt(18);
    // Being on the tail shows in the display tree: his parent is then the object "SkretOcas".
    const auto onTail = [&] { return player.gnome().parent()->name() == "SkretOcas"; };
    EXPECT_TRUE(onTail());
    EXPECT_FALSE(player.isEnabled("P0"));
    player.walkTo(2);
    EXPECT_FALSE(onTail());
    player.walkTo(18);
    EXPECT_TRUE(onTail());
}

TEST_F(SmallMoon, GamesSavedOnTheWayThroughTheHoleResumeBesideIt) {
    player.set("Mesicek.diraOtevrena=true");
    startAt(7);
    player.tapWhenReady("Dira");
    player.waitUntil("he jumps", [&] { return player.gnome().WPToId() == 11; });
    const int goingDown = global().saveSlots().saveToSlot(1);
    player.tapWhenReady("Vychod2");
    // vNore is cleared while he is still in the hole, so this save catches him between the burrow
    // and the surface.
    player.waitUntil("he is in the hole", [] { return !states().Mesicek.vNore; });
    const int comingUp = global().saveSlots().saveToSlot(2);
    for (const int slot : {goingDown, comingUp}) {
        load(slot);
        player.waitForArrival(7);
        player.walkTo(5);
    }
}

TEST_F(SmallMoon, ALoadDuringTheTakeOffStaysOnTheMoon) {
    player.goTo("Mesicek", "Vesmir");
    player.waitForHotspot("UfoOdlet");
    const int aboard = global().saveSlots().saveToSlot(1);
    // Two moments of the take-off, early and late. The six seconds after each load leave time for
    // a departure that was not called off to change the level.
    for (const double delay : {0.5, 1.8}) {
        player.tapWhenReady("UfoOdlet");
        player.waitUntil("the vessel starts", [&] { return !player.gnome().parent(); });
        player.wait(delay);
        global().saveSlots().loadFromSlot(aboard, SaveSlots::Load::AfterFade);
        player.wait(6);
        ASSERT_EQ(global().currentLevel(), "Mesicek");
    }
    getOut(player);
}

} // namespace q3::mesicek
