/*
 * Plays the stump level by touch, from the first hearing of the spirit to its return in the
 * ending, and checks hotspots, drawing order, music and achievements on the way. Tests of the
 * Stump fixture use its player and follow one pattern: set the state first, enter with goTo, act,
 * then compare. The state goes in before goTo because the level is entered with it. The saves test
 * works without the fixture: it records one crossing with a player of its own and hands each save,
 * with finishTheVisit, to checkResume.
 */
#include "PahylSteps.h"
#include "effects/stars/Hvezdy.h"
#include "engine/core/Angle.h"
#include "game/core/Scene.h"
#include "game/core/camera/Camera.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::pahyl {

namespace {

// A smaller spacing yields more saves from one crossing, and each of them is resumed and played to
// the end, so this number decides how long the saves test runs.
constexpr int kFramesBetweenSaves = 400;

// Where he is drawn, counted from the back grass: in front of both grasses and the tunnel's cover, between
// the grasses, and behind both.
constexpr int kInFront = 3;
// A difference of 1 puts him directly above the back grass, with nothing drawn between the two.
constexpr int kBetween = 1;
constexpr int kBehind = -1;

class Stump : public GameTest {
protected:
    // A marker counts as set as soon as the scene's ripples hold a circle of that name; how it
    // looks is not compared.
    [[nodiscard]] bool marked(std::string_view marker) const {
        return player.scene().ripples().getKruh(marker) != nullptr;
    }

    /// How many places above the back grass he is drawn.
    [[nodiscard]] int depth() const {
        // Child indices can only be compared among siblings, hence the check that both have the
        // same parent. It is an EXPECT because ASSERT macros need a function that returns void.
        // With the grass at index 4 and him at 7 the result is 3, which is kInFront.
        const DisplayObject& grass = player.object("TravaPozadi");
        EXPECT_EQ(player.gnome().parent(), grass.parent());
        return grass.parent()->childIndex(player.gnome()) - grass.parent()->childIndex(grass);
    }

    // The inventory bar, the camera zoom and his idling are all to be as usual once a spirit has
    // gone. Call it after the spirit is sent away or dismissed; while it is there noIdle is true,
    // as the ending's test shows.
    void expectTheBarAndTheZoomBack() const {
        EXPECT_FALSE(global().guiInventory()->isHidden());
        EXPECT_TRUE(player.scene().camera().zoomEnabled());
        EXPECT_FALSE(player.gnome().noIdle);
    }

    // The hotspot comes first, with a long limit since the spirit's coming is played out before
    // it, and control second, so that the next tap or drop is not made too early.
    void waitForTheSpiritToWait() {
        player.waitForHotspot("DuchLoop", 120);
        player.waitForControl();
    }
};

/// From the meadow to the mound's back track: he learns the tune and calls the spirit twice.
void crossTheStump(Player& player) {
    player.goTo("Pahyl", "Louka");
    // The first call takes him through listening, the second through playing a tune he already
    // knows, so the saves cover both courses.
    summonSpirit(player);
    summonSpirit(player);
    leaveByBackTrack(player);
}

// The collector has to exist before the crossing starts, or the early part would leave no saves.
// It is declared after the player and so is destroyed before it.
std::vector<CollectedSave> savesOfTheCrossing() {
    Player player;
    player.start();
    const SaveCollector collector(player, kFramesBetweenSaves);
    crossTheStump(player);
    return collector.saves();
}

/// Whatever a save has him doing, he goes on to the mound.
void finishTheVisit(Player& player) {
    // A destination that is already set means he is on his way out, where touches for the stump
    // would come too late; waiting for the level is all that is left.
    if (!global().destination().empty())
        return player.waitForLevel("Termiti");
    // An enabled DuchLoop means the save was made with the spirit waiting. It is sent away first,
    // so that the steps below start from a free stump.
    if (player.isEnabled("DuchLoop"))
        sendSpiritAway(player);
    // A save from before the first hearing gets one call here; with slyselDucha already true he
    // goes straight to the exit.
    if (!states().Pahyl.slyselDucha)
        summonSpirit(player);
    leaveByBackTrack(player);
}

} // namespace

TEST_F(Stump, TheSpiritIsHeardAndSentAway) {
    player.goTo("Pahyl", "Louka");
    player.waitForArrival(1);
    // From afar, he runs to the stump and listens there; the item drop road takes the flute home.
    player.drop(Items::fletna, "Pahyl");
    // On a first visit slyselDucha turns true at the listening, before the spirit waits, so the
    // two are awaited in this order.
    player.waitUntil("he listens", [] { return states().Pahyl.slyselDucha; });
    waitForTheSpiritToWait();
    EXPECT_EQ(player.gnome().WPCurrentId(), 4);
    // The stump's own hotspot is off while the spirit is there and is expected back after
    // sendSpiritAway.
    EXPECT_FALSE(player.isEnabled("Pahyl"));

    sendSpiritAway(player);
    EXPECT_TRUE(marked("Pahyl"));
    EXPECT_TRUE(player.isEnabled("Pahyl"));
    EXPECT_TRUE(player.isEnabled("Dira"));
    expectTheBarAndTheZoomBack();
    EXPECT_EQ(global().music().currentMusicName(), "PlanetaTermiti/HuDarkAmbient");
    // The same farewell does bring this achievement in the ending, so its absence here ties it to
    // that state.
    EXPECT_FALSE(player.hasAchievement("Strom"));

    // He knows the tune now, and plays it at once.
    player.drop(Items::fletna, "Pahyl");
    // With slyselDucha set, the same drop leads to playing instead of listening, and the test
    // waits for exactly that.
    player.waitUntil("he plays", [&] { return player.gnome().isPlayingOnFlute(); });
    sendSpiritAway(player);
    leaveByBackTrack(player);
}

TEST(StumpSaves, EachResumesAndTheCrossingGoesOn) {
    const std::vector<CollectedSave> saves = savesOfTheCrossing();
    // Without this an empty list would skip the loop and the test would pass having resumed
    // nothing.
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

TEST_F(Stump, EachTrackLeadsBothWays) {
    struct Case {
        std::string_view tag;
        int arrival;
        int depth;
        int goal;
        std::string_view level;
        std::string_view exitTag;
    };
    // Each row is a way in and a way out. Row one: entered from TermitiPozadi he arrives at
    // waypoint 7, one place above the back grass; 7 is below 9, so P4 and Dira are on and P10 is
    // off; a tap on P0 then leads to Louka with the tag Pahyl.
    const Case cases[] = {
        {"TermitiPozadi", 7, kBetween, 0, "Louka", "Pahyl"},
        {"Louka", 1, kBetween, 8, "Termiti", "PahylPozadi"},
        {"TermitiPopredi", 12, kInFront, 15, "Termiti", "PahylPozadiDira"},
        {"TermitiPozadiDira", 14, kBetween, 13, "Termiti", "PahylPopredi"},
    };
    for (const Case& way : cases) {
        SCOPED_TRACE(way.tag);
        player.goTo("Pahyl", way.tag);
        player.waitForArrival(way.arrival);
        EXPECT_EQ(depth(), way.depth);
        // Arrivals 7 and 1 lie on the upper track, 12 and 14 on the lower one. The hotspots of the
        // other track must be off, so he cannot be sent across.
        const bool upper = way.arrival < 9;
        EXPECT_EQ(player.isEnabled("P4"), upper);
        EXPECT_EQ(player.isEnabled("P10"), !upper);
        EXPECT_EQ(player.isEnabled("Dira"), upper);
        player.tapWhenReady(fmt::format("P{}", way.goal));
        player.waitForExit(way.level, way.exitTag);
    }
}

TEST_F(Stump, TheMusicGreetsAboutEverySecondVisitButNotInTheEnding) {
    const auto greetings = [&](int visits) {
        int greeted = 0;
        for (int visit = 0; visit < visits; ++visit) {
            // The music is stopped before each entry, so that a piece still running from the last
            // visit is not counted as a new greeting.
            global().music().stopMusic();
            player.goTo("Pahyl", "Louka");
            greeted += global().music().currentMusicName() == "PlanetaTermiti/HuDarkAmbient" ? 1 : 0;
        }
        return greeted;
    };
    const int greeted = greetings(16);
    // Both bounds are strict: 4 to 12 greeted visits out of 16 pass, a band lying evenly around
    // the expected 8.
    EXPECT_GT(greeted, 3);
    EXPECT_LT(greeted, 13);
    player.set("Robot.robot=2");
    EXPECT_EQ(greetings(8), 0);
}

TEST_F(Stump, TheStarsFallSidewaysAndFasterOnceTheyTurn) {
    for (const bool turning : {false, true}) {
        SCOPED_TRACE(turning);
        states().Chram.hvezdy = turning;
        player.goTo("Pahyl", "Louka");
        const Hvezdy& stars = global().getHvezdy();
        EXPECT_DOUBLE_EQ(stars.rotation(), kPi / 2);
        EXPECT_EQ(stars.rotSpeed(), 0);
        // Once they turn the speed doubles, from 6.25e-5 to 1.25e-4, while direction and spin stay
        // as they were.
        EXPECT_DOUBLE_EQ(stars.speed(), turning ? 1.25e-4 : 6.25e-5);
    }
}

TEST_F(Stump, OnTheLowerTrackHePassesInFrontOfTheGrassOnlyOnTheFrontTrack) {
    player.goTo("Pahyl", "TermitiPozadiDira");
    player.walkTo(10);
    EXPECT_EQ(depth(), kBehind);
    player.walkTo(12);
    EXPECT_EQ(depth(), kInFront);
    // Walking back from 12 to 9 shows that the place in front is given up again and does not
    // stick.
    player.walkTo(9);
    EXPECT_EQ(depth(), kBehind);
}

TEST_F(Stump, TheHoleIsHeardWhetherTheBumblebeeIsTrappedOrFree) {
    // The value 6 is the one termite::beeFree() takes for free; the hole must behave the same with
    // either value.
    for (const std::string_view bumblebee : {"Brambory.cmelak=1", "Brambory.cmelak=6"}) {
        SCOPED_TRACE(bumblebee);
        player.set(bumblebee);
        player.goTo("Pahyl", "TermitiPozadi");
        player.waitForArrival(7);
        // Touched from afar, the hole only brings him over.
        player.tap("Dira");
        player.waitForArrival(2);
        EXPECT_TRUE(marked("Dira"));
        // This second touch is made with him already at waypoint 2. Without the flute it must not
        // start the listening, and the second of waiting gives a wrong start time to show.
        player.tap("Dira");
        player.wait(1);
        EXPECT_FALSE(player.gnome().isListeningOnFlute());

        player.walkTo(5);
        // The flute goes home at once, and he listens when he gets there.
        player.drop(Items::fletna, "Dira");
        player.wait(0.5);
        EXPECT_FALSE(global().guiInventory()->isDraggingItemByName(Items::fletna));
        player.waitUntil("he listens at the hole", [&] { return player.gnome().isListeningOnFlute(); });
        EXPECT_FALSE(player.isEnabled("Pahyl"));
        EXPECT_FALSE(player.isEnabled("Dira"));
        player.waitForArrival(2);
        EXPECT_TRUE(marked("Dira"));
        EXPECT_TRUE(player.isEnabled("Pahyl"));
        EXPECT_TRUE(player.scene().camera().zoomEnabled());
        // Listening at the hole must not count as hearing the spirit, or the stump would take him
        // to know the tune already.
        EXPECT_FALSE(states().Pahyl.slyselDucha);
    }
}

TEST_F(Stump, AWalkOrderDismissesTheWaitingSpiritAndGivesEverythingBack) {
    // Knowing the tune beforehand skips the first listening, so the drop leads straight to a
    // called spirit.
    player.set("Pahyl.slyselDucha=true");
    player.goTo("Pahyl", "Louka");
    player.drop(Items::fletna, "Pahyl");
    waitForTheSpiritToWait();
    player.tap("P1");
    // Checked right after the tap with no wait between: the order itself must switch the hotspot
    // off, before he has gone anywhere.
    EXPECT_FALSE(player.isEnabled("DuchLoop"));
    player.waitForArrival(1);
    EXPECT_FALSE(spiritShows());
    expectTheBarAndTheZoomBack();
    EXPECT_EQ(global().music().currentMusicName(), "PlanetaTermiti/HuDarkAmbient");
    // The stump takes the flute again.
    summonSpirit(player);
}

TEST_F(Stump, InTheEndingTheSpiritComesBackOnceAndItsGoingIsAnAchievement) {
    player.set("Robot.robot=2");
    player.goTo("Pahyl", "Louka");
    player.waitForArrival(1);
    player.tap("P6");
    player.waitUntil("the spirit comes back", [] { return states().Pahyl.navrat; });
    // He was sent from waypoint 1 to 6 but is held at 3, where the spirit meets him on the way.
    EXPECT_EQ(player.gnome().WPCurrentId(), 3);
    EXPECT_TRUE(player.gnome().noIdle);
    waitForTheSpiritToWait();

    sendSpiritAway(player);
    EXPECT_TRUE(player.hasAchievement("Strom"));
    expectTheBarAndTheZoomBack();
    EXPECT_EQ(global().music().currentMusicName(), "PlanetaTermiti/HuOutro");

    // It does not come again by itself, but the flute still calls it.
    player.walkTo(6);
    // This leads him back to the very waypoint where the spirit first met him; with navrat already
    // set nothing may happen there.
    player.walkTo(3);
    EXPECT_FALSE(spiritShows());
    summonSpirit(player);
}

TEST_F(Stump, TheEndingsSpiritDismissedGrantsNothingUntilItIsCalledAgain) {
    player.set("Robot.robot=2");
    player.goTo("Pahyl", "Louka");
    player.tapWhenReady("P4");
    player.waitUntil("the spirit comes back", [] { return states().Pahyl.navrat; });
    waitForTheSpiritToWait();
    // A walk order dismisses the spirit instead of sending it away properly. The return is used up
    // by then, so the achievement can be had only through a new call.
    player.tap("P5");
    player.waitForArrival(5);
    EXPECT_FALSE(spiritShows());
    EXPECT_FALSE(player.hasAchievement("Strom"));

    summonSpirit(player);
    EXPECT_TRUE(player.hasAchievement("Strom"));
}

} // namespace q3::pahyl
