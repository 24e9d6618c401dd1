#include "LoukaSteps.h"
#include "assets/timeline/TimelineMovie.h"
#include "drive/Sight.h"
#include "game/core/Scene.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "game/gui/Inventory.h"
#include "state/Directions.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::louka {

namespace {

constexpr int kFramesBetweenSaves = 500;

/// The tent cooks the mandragora and gives the cup for it, as it does when he brings it there.
void visitTheTent(Player& player) {
    player.waitForControl();
    player.tapWhenReady("P0");
    player.waitForExit("Cajovnik", "Louka", 60);
    global().guiInventory()->removeItem(Items::mandragora, Motion::AtOnce);
    player.set("Cajovnik.vari=true");
    player.addItem(Items::salek);
    player.goTo("Louka", "Cajovnik");
}

/// Fruit B from the tent and C from the jungle in the bar, the bumblebee freed in the tuber cave.
void comeFromTheOtherScenes(Player& player) {
    player.set("Brambory.cmelak=6");
    player.addItem(Items::plodB);
    player.addItem(Items::plodC);
}

/// The whole visit: landed, the mandragora grown and taken to the tent, the cup poured, away.
void crossTheMeadow(Player& player) {
    comeFromTheOtherScenes(player);
    landAndStepOut(player);
    growMandragora(player);
    visitTheTent(player);
    freeVessel(player);
    takeOff(player);
}

std::vector<CollectedSave> savesOfTheCrossing() {
    Player player;
    player.start();
    const SaveCollector collector(player, kFramesBetweenSaves);
    crossTheMeadow(player);
    return collector.saves();
}

/// Whatever a save has him doing, he goes on to the space map.
void finishTheVisit(Player& player) {
    if (!global().destination().empty())
        player.waitForFade();
    if (global().currentLevel() == "Vesmir")
        return;
    player.waitUntil("he can act", [&] { return player.hasControl() || player.isEnabled("UfoVystup"); });
    if (player.gnome().WPCurrentId() == 16 && !states().Louka.volnyUfo)
        stepOut(player);
    if (!states().Louka.volnyUfo) {
        if (!player.hasItem(Items::salek)) {
            growMandragoraFromHere(player);
            visitTheTent(player);
        }
        freeVessel(player);
    }
    if (player.gnome().WPCurrentId() == 16) {
        player.tapWhenReady("UfoOdlet");
        player.waitForExit("Vesmir", "Louka", 30);
        return;
    }
    takeOff(player);
}

/// In from the tent with the bumblebee free, which comes out of its hive.
void callTheBumblebee(Player& player) {
    player.waitForControl();
    player.tap("Ul");
    player.waitForHotspot("Cmelak0");
}

class Meadow : public GameTest {
protected:
    void enterWithTheBumblebeeFree(std::initializer_list<std::string_view> fields = {}) {
        player.set("Brambory.cmelak=6");
        for (const std::string_view field : fields)
            player.set(field);
        player.goTo("Louka", "Cajovnik");
        player.waitForArrival(1);
    }

    /// He arrives at the burrow and the ghost's hole walking right; both lie to his left.
    [[nodiscard]] bool facingLeftWhileListening() const {
        return player.gnome().isListeningOnFlute() &&
               player.gnome().poseDirection() == Directions::DIRECTION_LEFT;
    }

    [[nodiscard]] bool marked(std::string_view marker) const {
        return player.scene().ripples().getKruh(marker) != nullptr;
    }
};

} // namespace

TEST_F(Meadow, ANewGameHasTwoFlowersOfAAndTheVesselHeldDown) {
    landAndStepOut(player);
    for (int hole = 1; hole <= 7; ++hole) {
        SCOPED_TRACE(hole);
        const bool flower = hole == 3 || hole == 5;
        EXPECT_EQ(player.isEnabled(fmt::format("Kytka{}", hole)), flower);
        EXPECT_EQ(player.isEnabled(fmt::format("Dira{}", hole)), !flower);
    }
    EXPECT_TRUE(player.isEnabled("Ul"));
    EXPECT_FALSE(states().Louka.intro) << "the landing tune has begun";
    EXPECT_EQ(global().music().currentMusicName(), "PlanetaTermiti/HuIntro");
}

TEST(MeadowSaves, EachResumesAndTheVesselGetsAway) {
    const std::vector<CollectedSave> saves = savesOfTheCrossing();
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

TEST_F(Meadow, ATakeOffWhileTheTendrilHoldsEndsBackInTheCockpit) {
    landAndStepOut(player);
    player.tapWhenReady("Prasivka");
    player.waitForHotspot("UfoOdlet", 30);
    player.tap("UfoOdlet");
    player.waitUntil("the vessel struggles", [] { return findObject("UfoBoj") != nullptr; });
    player.waitForHotspot("UfoOdlet", 30);
    EXPECT_EQ(global().currentLevel(), "Louka");
    EXPECT_EQ(player.gnome().WPCurrentId(), 16);
    EXPECT_TRUE(player.isEnabled("UfoVystup"));
    EXPECT_TRUE(player.isEnabled("Prasivka"));
    // Pulling the tendril by hand does not help either.
    stepOut(player);
    player.tap("Slahoun");
    player.waitUntil("he pulls", [] { return findObject("SlahounTaha") != nullptr; });
    player.waitForControl();
    EXPECT_FALSE(states().Louka.volnyUfo);
    EXPECT_TRUE(player.isEnabled("Slahoun"));
}

TEST_F(Meadow, TheCupIsTakenOnlyByTheTendrilAndFreesTheVesselForGood) {
    player.addItem(Items::salek);
    landAndStepOut(player);
    player.drop(Items::salek, "Ul");
    player.wait(1);
    EXPECT_TRUE(player.hasItem(Items::salek)) << "refused on the hive";
    // From 15 he walks to 12 first, and pours there.
    player.drop(Items::salek, "P12");
    player.waitUntil(
        "the vessel is free", [] { return states().Louka.volnyUfo; }, 30);
    EXPECT_FALSE(player.hasItem(Items::salek));
    player.waitForControl();
    EXPECT_FALSE(player.isEnabled("Slahoun"));
    takeOff(player);

    // The tendril is gone on every later visit.
    player.goTo("Louka", "Vesmir");
    EXPECT_FALSE(findObject("SlahounBack")->visible());
}

// A turn lets a walk order pass by: he is stopped and sent to pour all the same, and is not left disabled.
TEST_F(Meadow, TheCupDroppedWhileHeTurnsIsPouredAllTheSame) {
    player.addItem(Items::salek);
    landAndStepOut(player);
    player.waitForHotspot("Slahoun");
    const Point aim = player.reach("Slahoun");
    player.hand().press(player.reach(*global().guiInventory()->getItem(Items::salek)));
    player.hand().glide({player.reach(*global().guiInventory()->getItem(Items::salek)), aim});
    // He sets off for the stump, turning round first, and the cup is let go in the turn.
    player.gnome().onSensorPressed(14);
    player.waitUntil("he turns", [&] { return player.gnome().isTurning(); });
    player.hand().release(aim);
    player.waitUntil(
        "the vessel is free", [] { return states().Louka.volnyUfo; }, 30);
}

TEST_F(Meadow, EachEndLeadsOnByFoot) {
    struct Case {
        std::string_view tag;
        int arrival;
        int goal;
        std::string_view level;
    };
    const Case cases[] = {{"Cajovnik", 1, 14, "Pahyl"}, {"Pahyl", 13, 0, "Cajovnik"}};
    for (const Case& way : cases) {
        SCOPED_TRACE(way.tag);
        player.goTo("Louka", way.tag);
        player.waitForArrival(way.arrival);
        EXPECT_FALSE(player.isEnabled(fmt::format("P{}", way.arrival)));
        player.tapWhenReady(fmt::format("P{}", way.goal));
        player.waitForExit(way.level, "Louka", 60);
    }
}

TEST_F(Meadow, APullLetGoEarlySnapsBackAndAFullOneLeavesTheHoleEmptyAtOnce) {
    player.set("Louka.kytka4=5");
    player.set("Louka.kytka4t=B");
    player.goTo("Louka", "Cajovnik");
    player.waitForArrival(1);
    pullUp(player, "Plod4L", kPullHalf);
    player.waitUntil("it has snapped back", [] {
        const auto* flower = dynamic_cast<const TimelineMovie*>(findObject("BKytkaVse"));
        return flower && flower->currentFrame() == 5;
    });
    EXPECT_EQ(states().Louka.kytka4, 5);
    EXPECT_FALSE(player.hasItem(Items::plodB));

    const Point from = player.reach("Plod4L");
    Hand& hand = player.hand();
    hand.press(from);
    hand.glide(from, from + Point{0, -kPullOff}, 20);
    // Off, and still under the finger: the hole is saved empty already.
    EXPECT_TRUE(player.hasItem(Items::plodB));
    EXPECT_EQ(states().Louka.kytka4, 0);
    EXPECT_EQ(states().Louka.kytka4t, "");
    hand.release(from + Point{0, -kPullOff});
    player.waitForHotspot("Dira4");
}

TEST_F(Meadow, TheFluteHearsTheHiveTheMonsterAndCallsTheGhost) {
    player.set("Brambory.cmelak=6");
    player.goTo("Louka", "Cajovnik");
    player.waitForArrival(1);
    player.walkTo(8);
    // From afar he runs to the hive's right and listens there.
    player.drop(Items::fletna, "Ul");
    player.waitUntil("he listens", [&] { return player.gnome().isListeningOnFlute(); });
    EXPECT_EQ(player.gnome().WPCurrentId(), 3);
    player.waitForControl();
    EXPECT_TRUE(marked("Ul"));

    player.walkTo(7);
    EXPECT_TRUE(marked("Potvora"));
    player.drop(Items::fletna, "Potvora");
    player.waitUntil("he listens facing the burrow", [&] { return facingLeftWhileListening(); });
    player.waitForControl();
    EXPECT_FALSE(states().Louka.slyselDucha);

    player.walkTo(10);
    EXPECT_TRUE(marked("Duch"));
    player.drop(Items::fletna, "Dira6");
    player.waitUntil("he listens facing the hole", [&] { return facingLeftWhileListening(); });
    player.waitUntil(
        "the ghost comes", [] { return findObject("Duch") != nullptr; }, 30);
    EXPECT_TRUE(states().Louka.slyselDucha);
    player.waitForControl(30);
    EXPECT_TRUE(marked("Duch"));
    // Now he plays at once.
    player.drop(Items::fletna, "Dira6");
    player.waitUntil("he plays", [&] { return player.gnome().isPlayingOnFlute(); });
    player.waitForControl(30);
}

TEST_F(Meadow, TheMonsterHidesFromATouchAndComesBackWhileHeKeepsAway) {
    player.goTo("Louka", "Pahyl");
    player.waitForArrival(13);
    EXPECT_EQ(player.hotspot("Potvora").cursor(), Cursor::Button);
    player.tap("Potvora");
    EXPECT_NE(player.hotspot("Potvora").cursor(), Cursor::Button);
    player.waitUntil(
        "it is out again", [&] { return player.hotspot("Potvora").cursor() == Cursor::Button; }, 30);
}

TEST_F(Meadow, ASecondMandragoraWithersAndLeavesItsHoleEmpty) {
    for (const std::string_view field :
         {"Brambory.cmelak=6", "Louka.kytka4=3", "Louka.kytka4t=BC", "Louka.kytka6=17", "Louka.kytka6t=BC"})
        player.set(field);
    player.goTo("Louka", "Cajovnik");
    player.waitForArrival(1);
    crossBreed(player, 3, 4, "Dira4");
    EXPECT_EQ(states().Louka.kytka4, 0);
    EXPECT_EQ(states().Louka.kytka4t, "");
    EXPECT_EQ(states().Louka.kytka6, 17);
    EXPECT_TRUE(player.isEnabled("Plod4R"));
}

TEST_F(Meadow, ATrappedBumblebeeDoesNotComeOut) {
    player.goTo("Louka", "Cajovnik");
    player.waitForArrival(1);
    player.tap("Ul");
    player.tap("Kytka3");
    player.wait(2);
    EXPECT_EQ(states().Louka.cmelak, -1);
    EXPECT_FALSE(player.isEnabled("Cmelak0"));
}

// A flower reached by a flight that has placed no head is flown past: the bumblebee does not wait there for
// sips that never come, and goes on taking taps.
TEST_F(Meadow, AFlowerReachedWithoutAHeadDoesNotHoldTheBumblebee) {
    enterWithTheBumblebeeFree();
    player.scene().onAnimLabel(nullptr, "Kvet3");
    callTheBumblebee(player);
    player.tap("Kytka5");
    EXPECT_EQ(states().Louka.cmelak, 5);
    EXPECT_FALSE(player.isEnabled("Cmelak0"));
}

// Taps on the flower that it flies to or sucks are not queued: it hovers there with its first load, and only
// a tap then takes it to the same flower again, for a second load that crosses nothing.
TEST_F(Meadow, PollenTakenBackToItsOwnFlowerCrossesNothing) {
    enterWithTheBumblebeeFree();
    callTheBumblebee(player);
    for (int tap = 0; tap < 40 && !findObject("Cmelak3-3"); ++tap) {
        player.tap("Kytka3");
        player.wait(0.25);
    }
    ASSERT_NE(findObject("Cmelak3-3"), nullptr);
    player.waitUntil(
        "it flies home", [] { return states().Louka.cmelak == -1; }, 30);
    player.wait(3);
    EXPECT_EQ(states().Louka.kytka3, 3);
    EXPECT_TRUE(player.isEnabled("Kytka3"));
}

TEST_F(Meadow, SuckingStartsTheBreedingTuneAndAMandragoraSingsOverIt) {
    enterWithTheBumblebeeFree({"Louka.kytka4=3", "Louka.kytka4t=BC"});
    ASSERT_EQ(global().music().currentMusic(), nullptr);
    callTheBumblebee(player);
    player.tap("Kytka3");
    player.waitUntil("the tune begins", [] { return global().atmoLoops().isAtmoLoop("Louka/HuSlechteni"); });
    player.tap("Kytka4");
    player.waitForHotspot("Dira4", 30);
    EXPECT_EQ(states().Louka.kytka4, 17);
    EXPECT_EQ(global().music().currentMusicName(), "PlanetaTermiti/HuPisnicka");
    EXPECT_FALSE(global().atmoLoops().isAtmoLoop("Louka/HuSlechteni"));
}

TEST_F(Meadow, TheBreedingTuneTakesOverFromTheMeadowsOwnMusic) {
    enterWithTheBumblebeeFree({"Louka.kytka4=3", "Louka.kytka4t=BC"});
    global().music().playMusic("PlanetaTermiti/HuAmbient");
    callTheBumblebee(player);
    player.tap("Kytka3");
    player.waitUntil("the tune begins", [] { return global().atmoLoops().isAtmoLoop("Louka/HuSlechteni"); });
}

} // namespace q3::louka
