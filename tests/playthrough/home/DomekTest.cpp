/*
 * Plays the gnome's house by touch and checks the state, clips, sounds and exits that follow. Most
 * tests enter through comeFrom, which arrives from another level, or resumeBetween, which rebuilds
 * the scene around a saved position; both mark the intro as seen. Preconditions are written into
 * the live game state before the scene is entered, and results are read from the same state
 * afterwards. A second fixture repeats one visibility check for several screen sizes.
 */
#include "DomekSteps.h"
#include "assets/Assets.h"
#include "engine/Engine.h"
#include "game/core/Scene.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Fletna.h"
#include "game/gui/menu/Menu.h"
#include "support/GameTest.h"

#include <algorithm>

namespace q3::domek {

namespace {

class GnomesHouse : public GameTest {
protected:
    // Without the flag the scene would open with the intro. Tests that want the intro call
    // player.resume or player.goTo themselves.
    void comeFrom(std::string_view level) {
        record.videlIntro = true;
        player.goTo("Domek", level);
    }

    /// As a saved game has him: on his way between two waypoints, or standing at one.
    void resumeBetween(int from, int to) {
        // The order matters: the position is written while no scene is alive, and the scene that
        // comeFrom builds next starts from it.
        global().unloadScene();
        saveGnomeAt(from, to);
        comeFrom("Vesmir");
    }

    // Needs the telescope within the gnome's reach. Paka becoming a ready hotspot is taken as the
    // sign that the eyepiece is open.
    void lookThroughTelescope() {
        player.tapWhenReady("Dalekohled");
        player.waitForHotspot("Paka");
        player.wait(1);
    }

    // A reference to the game's own state, not a copy: writing here changes what the next scene
    // finds.
    StatesDomek& record = states().Domek;
};

} // namespace

TEST_F(GnomesHouse, ANewGameHandsOverTheFluteAndTeachesListening) {
    player.resume();
    player.wait(1);
    EXPECT_FALSE(global().guiFletna()->visible());
    watchIntro(player);
    EXPECT_TRUE(global().guiFletna()->visible());
    EXPECT_TRUE(player.scene().camera().zoomEnabled());
    EXPECT_TRUE(shows("Tutorial2M"));
    for (const std::string_view lit : {"LozniceB", "PerinaB", "KnihaB"})
        EXPECT_TRUE(player.object(lit).visible()) << lit;

    // He reaches waypoint 8 while the first hint may still be up, so the next must hold back.
    // After 8 more seconds, waypoint 27 does bring it.
    player.walkTo(8);
    EXPECT_FALSE(shows("Tutorial3")) << "two hints at once";
    player.wait(8);
    player.walkTo(27);
    EXPECT_TRUE(shows("Tutorial3"));
    player.walkTo(9);
    listenToWoodpecker(player);
    EXPECT_EQ(record.tutorial, 5);
    leaveForHill(player);
}

// Coming from Prasivka he stops at waypoint 1, from Mustek at 10, and each time he leaves by the
// opposite side.
TEST_F(GnomesHouse, HeCrossesFromEitherEdgeToTheOther) {
    comeFrom("Prasivka");
    player.waitForArrival(1);
    EXPECT_FALSE(player.isEnabled("Kralik3")) << "the rabbits have fled";
    leaveForFootbridge(player);
    comeFrom("Mustek");
    player.waitForArrival(10);
    leaveForHill(player);
}

TEST_F(GnomesHouse, TurningBackInTheDoorwayLeavesTheRightSideShowing) {
    struct Trip {
        int from;
        std::string_view lure;
    };
    for (const auto& [from, lure] :
         {Trip{14, "Domek"}, {15, "Domek"}, {5, "Domek"}, {13, "P15"}, {21, "P5"}}) {
        const bool indoors = lure != "Domek";
        // Turns him back after 20, 27 and so on up to 125 frames, 16 moments for each of the five
        // trips, to catch him before, in and past the doorway.
        for (int frames = 20; frames < 130; frames += 7) {
            resumeBetween(from, from);
            player.tapWhenReady(lure);
            player.waitFrames(frames);
            // On the way in, P15 calls him back out. On the way out, an enabled "Domek" means he
            // is already outside and must be sent in again; until then P13 turns him round.
            player.tap(!indoors ? "P15" : player.isEnabled("Domek") ? "Domek" : "P13");
            player.wait(0.5);
            player.waitForControl();
            const int at = player.gnome().WPCurrentId();
            // Where he ends depends on the moment of turning, so the expectation follows from his
            // final waypoint: P19 must be enabled at 13, 21 and 22 and disabled elsewhere.
            EXPECT_EQ(player.isEnabled("P19"), at == 13 || at == 21 || at == 22)
                << "from " << from << " to " << at << " after " << frames << " frames";
        }
    }
}

TEST_F(GnomesHouse, BlossomsShakenInTheIntroCountOnlyUpToTwenty) {
    // Starts above the cap: the tap during the intro makes 41, and the end of the intro cuts that
    // to 20. Eight more then lead to the achievement, which must still be missing at 27 and be
    // there after 28.
    record.setrepanychKvetu = 40;
    player.goTo("Domek", "Vesmir");
    player.wait(2);
    player.tap("Stromy");
    EXPECT_EQ(record.setrepanychKvetu, 41);
    watchIntro(player);
    EXPECT_EQ(record.setrepanychKvetu, 20);
    EXPECT_FALSE(player.hasAchievement("Kvitky"));

    player.wait(15);
    for (int shaken = 21; shaken <= 28; ++shaken) {
        EXPECT_FALSE(player.hasAchievement("Kvitky"));
        player.tap("Stromy");
        player.wait(0.5);
        player.tap("Stromy");
        EXPECT_EQ(record.setrepanychKvetu, shaken) << "a falling blossom does not count again";
        player.wait(15);
    }
    EXPECT_TRUE(player.hasAchievement("Kvitky"));
}

TEST_F(GnomesHouse, TheDogWelcomesHimHomeWhereverTheGameWasSaved) {
    player.set("Chram.hvezdy=true");
    for (const auto& [from, to] : {std::pair{1, 1}, {7, 8}, {7, 6}, {6, 7}, {18, 25}, {19, 16}}) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        // Cleared for each round, because the wait below would otherwise be met at once by the
        // round before.
        record.lizalPoNavratu = false;
        resumeBetween(from, to);
        player.waitUntil("he is licked", [&] { return record.lizalPoNavratu; });
        player.waitForArrival(7);
        player.walkTo(5);
    }
    EXPECT_TRUE(player.hasAchievement("Pejsek"));
    player.walkTo(7);
    EXPECT_TRUE(shows("PesSpici")) << "once is enough on that visit";
}

TEST_F(GnomesHouse, TouchingTheDogDoesNotStrandTheHomecomingGnome) {
    player.set("Chram.hvezdy=true");
    resumeBetween(22, 22);
    player.waitForHotspot("Pes");
    // Waypoint 5 comes before his goal at 7, so the tap on the dog falls while he is still walking
    // home.
    player.waitUntil("he is near", [&] { return player.gnome().WPCurrentId() == 5; });
    player.tap("Pes");
    player.waitForArrival(7);
    EXPECT_TRUE(player.hasAchievement("Pejsek"));
}

TEST_F(GnomesHouse, HeListensToTheEndWhenTheFluteComesBeforeTheDogHasFinished) {
    for (const bool homecoming : {false, true}) {
        states().Chram.hvezdy = homecoming;
        record.naslouchal = false;
        resumeBetween(5, 7);
        player.wait(0.5);
        // The flute is picked up before the dog's clip starts and held over the woodpecker while
        // it runs, so that the release can be timed exactly.
        const Point flute = player.reach(*global().guiFletna());
        player.hand().press(flute);
        waitForClip("PesOliznuti");
        player.hand().glide({flute, player.hotspot("Datel").localToGlobal({60, 60})});
        player.waitUntil("he takes orders", [&] { return player.gnome().enabled(); });
        // Guards the premise: he must take orders again while the dog's clip is still running, or
        // the release would not test the overlap.
        ASSERT_TRUE(shows("PesOliznuti"));
        player.hand().release(player.hotspot("Datel").localToGlobal({60, 60}));
        player.waitUntil(
            "he has listened", [&] { return record.naslouchal; }, 5);
        player.waitForArrival(7);
    }
}

TEST_F(GnomesHouse, TheFluteDroppedOnHimAsHeTurnsToLeaveDoesNotStrandHim) {
    for (const auto& [facing, goal] :
         {std::pair{Directions::DIRECTION_RIGHT, 5}, {Directions::DIRECTION_LEFT, 9}}) {
        SCOPED_TRACE(testing::Message() << "leaving for " << goal);
        record.naslouchal = false;
        resumeBetween(7, 7);
        player.wait(2);
        const Point flute = player.reach(*global().guiFletna());
        const Point body = player.gnome().getPosition(*player.scene().parent());
        player.hand().press(flute);
        player.hand().glide({flute, body});
        player.gnome().setDirection(facing);
        // Called directly because the one hand is busy holding the flute. It has to come between
        // the press and the release, so that the drop meets him just as he sets off.
        player.gnome().onSensorPressed(goal); // by a second finger
        player.hand().release(body);
        player.waitUntil(
            "he has listened", [&] { return record.naslouchal; }, 5);
        player.waitForControl();
        // A further walk shows that he still obeys after the flute.
        player.walkTo(4);
    }
}

TEST_F(GnomesHouse, TheAnimalsAreHeardFromWhereHeIs) {
    struct Spot {
        int waypoint;
        double woodpecker;
        double rabbits;
    };
    comeFrom("Mustek");
    for (const auto& [waypoint, woodpecker, rabbits] : {Spot{8, 0.9, 0.1}, {2, 0.025, 1}, {14, 0.15, 0.7}}) {
        player.walkTo(waypoint);
        // Compared without a tolerance, so the volumes must have reached their exact values by the
        // time the walk ends; a fade still in progress would fail.
        EXPECT_EQ(assets().getSoundGroupVolumeByName("Datel"), woodpecker) << waypoint;
        EXPECT_EQ(assets().getSoundGroupVolumeByName("Kralici"), rabbits) << waypoint;
    }
    goIndoors(player);
    player.walkTo(21);
    EXPECT_EQ(assets().getSoundGroupVolumeByName("Datel"), 0);
    EXPECT_EQ(assets().getSoundGroupVolumeByName("Kralici"), 0);
}

TEST_F(GnomesHouse, AClipThatWasReplacedSendsNoMoreLabels) {
    resumeBetween(9, 9);
    player.waitForHotspot("Kralik3");
    player.tap("Kralik3");
    // Its grazing clip would enable the hotspot again within three seconds; it is away for six at least.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        // Looks after every single frame, since a stray label might enable the hotspot just
        // briefly.
        player.waitFrames(1);
        ASSERT_FALSE(player.isEnabled("Kralik3"));
    }
    player.waitForHotspot("Kralik3", 17);
}

TEST_F(GnomesHouse, BathtubAndStoolStayUntilTheInventorHasAskedForThem) {
    comeFrom("Prasivka");
    goIndoors(player);
    for (const std::string_view piece : {"Vana", "Stolicka"}) {
        // He has not been asked yet, so each tap gets 4 seconds in which nothing may come of it.
        player.tapWhenReady(piece);
        player.wait(4);
    }
    EXPECT_FALSE(states().Konstrukter.neseVanu || states().Konstrukter.neseStolicku);

    player.set("Konstrukter.mluvil=true");
    // Waypoint 15 is outside, so carryStool has to bring him in again first.
    player.walkTo(15);
    carryStool(player);
    EXPECT_TRUE(states().Konstrukter.neseStolicku);
    // The stool is still marked as carried, so the rebuilt scene must send him off with it without
    // another tap.
    resumeBetween(22, 22);
    player.waitForExit("Konstrukter", "Stolicka");

    // Takes the stool off him again, so that the bathtub can be tried from the same state.
    player.set("Konstrukter.neseStolicku=false");
    comeFrom("Prasivka");
    carryBathtub(player);
    EXPECT_FALSE(player.isEnabled("Stolicka"));
}

TEST_F(GnomesHouse, HeCarriesOnePieceAtATime) {
    player.set("Konstrukter.mluvil=true");
    resumeBetween(22, 22);
    player.tapWhenReady("Vana");
    // Waits until he has the bathtub in hand, so the tap on the stool comes too late to change
    // what he carries.
    waitForClip("SkretVana");
    player.tap("Stolicka");
    player.waitForExit("Konstrukter", "Vana");
    EXPECT_FALSE(states().Konstrukter.neseStolicku);
}

TEST_F(GnomesHouse, TheBookOpensInTheMenu) {
    resumeBetween(13, 13);
    player.walkTo(19);
    player.tap("Kniha");
    player.waitUntil("the menu opens", [] { return global().guiMenu()->isOpen(); });
    // The book must bring up its own tab, not whichever tab was last in use.
    EXPECT_EQ(global().guiMenu()->activeTab(), Menu::MENU_BOOK);
    EXPECT_TRUE(record.vzalKnihu);
    player.closeMenu();
    player.tap("Zarovka");
    EXPECT_FALSE(player.object("KnihaB").visible());
}

TEST_F(GnomesHouse, HeSleepsUntilTheDreamEndsOrTheLightComesOn) {
    record.sviti = true;
    resumeBetween(20, 20);
    player.tapWhenReady("Postel");
    waitForClip("BublinaSen");
    const double firstDream = engine().now();
    EXPECT_FALSE(record.sviti);
    player.waitForArrival(20);
    player.wait(3);

    player.tapWhenReady("Postel");
    waitForClip("BublinaSen");
    // The 18000 spans more than the dream: it runs from one bubble to the next and so includes
    // getting up, the 3 seconds' wait and lying down again. A change to any of these moves it.
    EXPECT_NEAR(engine().now() - firstDream, 18000, 50);
    // The second dream is cut short by the light, and control must be back within 3 seconds, far
    // sooner than the dream would end.
    player.tap("Zarovka");
    player.waitForControl(3);
    player.wait(1);
    EXPECT_FALSE(shows("BublinaSen"));
    EXPECT_TRUE(player.object("PerinaB").visible());
}

TEST_F(GnomesHouse, TheSecondDreamLastsUntilHeIsWoken) {
    player.set("Chram.ufoPrsten=true");
    resumeBetween(19, 19);
    player.tapWhenReady("Postel");
    // Longer than the whole cycle of the ordinary dream, to show that this one does not end by
    // itself.
    player.wait(30);
    EXPECT_TRUE(shows("BublinaSen2"));
    EXPECT_TRUE(global().atmoLoops().isAtmoLoop("Domek/SenAfterGame"));
    player.tap("Postel");
    player.waitForArrival(20);
    player.wait(1);
    EXPECT_FALSE(shows("BublinaSen2"));
    EXPECT_FALSE(global().atmoLoops().isAtmoLoop("Domek/SenAfterGame"));
}

TEST_F(GnomesHouse, TheTelescopeLooksInFourDirections) {
    resumeBetween(19, 19);
    player.walkTo(16);
    // Four views, with the first repeated at the end to show that the lever comes round again.
    // Each turn of Packa, after the eyepiece is closed, sets the view for the next look.
    for (const std::string_view view : {"DalekohledDoprava", "DalekohledDozadu", "DalekohledDopredu",
                                        "DalekohledDoleva", "DalekohledDoprava"}) {
        lookThroughTelescope();
        EXPECT_TRUE(shows(view)) << view;
        player.tap("P16");
        player.waitForArrival(18);
        EXPECT_FALSE(shows("Paka"));
        player.tapWhenReady("Packa");
        player.wait(2);
    }
}

TEST_F(GnomesHouse, TheEyepiecePansAndZoomsWithinItsLimits) {
    resumeBetween(18, 18);
    lookThroughTelescope();
    const DisplayObject& frame = player.object("DalekohledKukatko");
    const DisplayObject& view = player.object("DalekohledDoprava");
    player.drag(player.hotspot("Paka"), frame.localToGlobal({350, 0}));
    // Three pulls of 400 units each go well past the edge, so what is measured afterwards is the
    // limit and not the length of the drag.
    for (int pull = 0; pull < 3; ++pull)
        player.hand().drag({frame.localToGlobal({-200, 0}), frame.localToGlobal({200, 0})}, 0.3);
    player.wait(5);
    EXPECT_NEAR(view.scaleX(), 0.64, 0.001);
    // The limit of the pan shrinks with the zoom: 850 * 0.64 = 544.
    EXPECT_NEAR(view.x(), 850 * 0.64, 0.5);
}

TEST_F(GnomesHouse, NothingOfTheEyepieceOutlivesTheScene) {
    // Unloads once with the eyepiece open and once just after it was told to close. The 2 seconds
    // afterwards give any leftover timer the chance to start the music again.
    for (const bool closing : {false, true}) {
        resumeBetween(18, 18);
        lookThroughTelescope();
        if (closing)
            player.tap("P16");
        global().unloadScene();
        player.wait(2);
        EXPECT_FALSE(global().atmoLoops().isAtmoLoop("Domek/01DalekohledHudba"));
    }
}

TEST_F(GnomesHouse, SavedValuesOutOfRangeLeaveItPlayable) {
    record.poziceDalekohledu = 9;
    // Saved on his way from 18 to 25, he must end up at the telescope without a tap, and the
    // position 9 must fall back to the first view.
    resumeBetween(18, 25);
    player.waitForHotspot("Paka");
    EXPECT_TRUE(shows("DalekohledDoprava"));
    // There is no waypoint 200 to stand on; being able to walk to 4 shows that he was put
    // somewhere usable.
    resumeBetween(200, 3);
    player.walkTo(4);
}

TEST_F(GnomesHouse, TheMusicWaitsOutItsSilenceAndStaysOutOfTheHouse) {
    const auto playing = [] { return global().music().currentMusicName() == "Domek/01DomekHudbaAmbient"; };
    global().music().stopMusic();
    comeFrom("Prasivka");
    player.wait(15);
    // Enters a second time in the middle of the silence: after 15 and then 9 seconds there is
    // still no music, yet it must begin within 2 more.
    comeFrom("Mustek");
    player.wait(9);
    EXPECT_FALSE(playing());
    player.waitUntil("the music starts", playing, 2);

    goIndoors(player);
    player.waitUntil("it has ended", [&] { return !playing(); });
    // Indoors the music must not come back by itself, however long he stays; going out to waypoint
    // 15 brings it back within 6 seconds.
    player.wait(20);
    EXPECT_FALSE(playing());
    player.walkTo(15);
    player.waitUntil("it is back", playing, 6);
}

/// Whatever the shape of the screen, the whole house is seen once he is in it.
class HouseOnScreen : public GameTest, public testing::WithParamInterface<PixelSize> {
protected:
    // The size has to reach GameTest before the player exists. GetParam is static, so it can be
    // called while the bases are still being built.
    HouseOnScreen() : GameTest({.size = GetParam()}) {}
};

TEST_P(HouseOnScreen, ShowsAllThreeFloors) {
    states().Domek.videlIntro = true;
    player.goTo("Domek", "Mustek");
    goIndoors(player);
    player.wait(4);
    for (const std::string_view part : {"Vana", "Stolicka", "P13", "Postel", "Dalekohled"}) {
        const Rect seen = player.hotspot(part).bounds(nullptr);
        // The whole of each hotspot must lie on the screen, so one that is cut off at an edge
        // fails as well.
        EXPECT_TRUE(seen.x >= 0 && seen.y >= 0 && seen.right() <= GetParam().width &&
                    seen.bottom() <= GetParam().height)
            << part << " at " << seen.x << ", " << seen.y << " to " << seen.right() << ", " << seen.bottom();
    }
}

INSTANTIATE_TEST_SUITE_P(, HouseOnScreen,
                         testing::Values(PixelSize{1920, 1080}, PixelSize{1440, 1080}, PixelSize{2340, 1080},
                                         PixelSize{2520, 1080}),
                         [](const auto& size) {
                             // GoogleTest allows just letters, digits and underscores in these
                             // names, hence the plain "x" in "1920x1080".
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });

} // namespace q3::domek
