/*
 * Plays through the inventor's cave with a scripted player and checks saved flags, open waypoints,
 * music and drawing order. A test sets the flags it needs, enters with a tag that tells the scene
 * how the gnome arrives, then acts and waits before it asserts. The fixture looks for clips,
 * images and the checklist bubble among the children of the gnome's parent, so what its helpers
 * find depends on the layer he is in at that moment. The shared steps expect a built scene, so the
 * entrance has to come before them.
 */
#include "assets/animation/ClipAnim.h"
#include "playthrough/home/KonstrukterSteps.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"
#include "support/GameTest.h"

#include <algorithm>

namespace q3 {

using namespace konstrukter;

namespace {

constexpr std::string_view kMainTheme = "Konstrukter/03KonstrukterHudbaHlavni";

class InventorsCave : public GameTest {
protected:
    // Waiting for waypoint 7 lets the entrance walk finish, so that the next step starts from a
    // known place.
    void walkIn() {
        player.goTo("Konstrukter", "Prasivka");
        player.waitForArrival(7);
    }

    // The save is written first because the scene entered with "Load" takes the gnome's place from
    // it. Different values for from and to stand for a save made on the way between two waypoints.
    // Nothing is awaited here; a caller that needs him settled must wait itself.
    void restoreAt(int from, int to) {
        saveGnomeAt(from, to);
        player.goTo("Konstrukter", "Load");
    }

    // The parent is looked up afresh on each call, because the gnome changes layers when he goes
    // into the tunnel and out again.
    [[nodiscard]] Container& gnomesLayer() const { return *player.gnome().parent(); }

    // Takes the first ClipAnim in the gnome's layer. Without one the Ref is empty, so tests can
    // use the result as a yes or no.
    [[nodiscard]] Ref<ClipAnim> bubble() const {
        for (const auto& child : gnomesLayer().children())
            if (const auto anim = child.as<ClipAnim>())
                return anim;
        return {};
    }

    /// One letter for each part of the checklist that is on show.
    std::string ticks() {
        // The pause lets the checklist settle before its frames are read. A bubble must be on show
        // by then, since it is used below without a check.
        player.wait(3);
        std::string marks;
        // The order of the names fixes the order of the letters: with only BubF2 on frame 2 the
        // result is "-x--".
        for (const char* part : {"BubF1", "BubF2", "BubF3", "BubF4"})
            marks += bubble()->sourceMovie()->child(part)->currentFrame() == 2 ? 'x' : '-';
        return marks;
    }

    [[nodiscard]] bool showsClip(std::string_view name) const {
        return std::ranges::any_of(gnomesLayer().children(), [&](const Ref<DisplayObject>& child) {
            const auto slot = child.as<ClipSlot>();
            return slot && slot->shows(name);
        });
    }

    // Probes P0 to P27 in rising order, so the result can be compared with a sorted list.
    [[nodiscard]] std::vector<int> openWaypoints() const {
        std::vector<int> open;
        for (int waypoint = 0; waypoint <= 27; ++waypoint)
            if (player.isEnabled(fmt::format("P{}", waypoint)))
                open.push_back(waypoint);
        return open;
    }

    // The route has to be spelled out because in the tunnel only neighbouring waypoints can be
    // tapped: from 17 these are 16, 18 and 22.
    void climb(std::initializer_list<int> waypoints) {
        for (const int waypoint : waypoints)
            player.walkTo(waypoint);
    }

    /// How many places above the middle layer's image of that picture the gnome is drawn.
    [[nodiscard]] int placesAbove(std::string_view picture) const {
        // Images are matched by texture identity. The result is a difference of child indices: 1
        // means the gnome is drawn directly above the picture, a negative number that he is drawn
        // below it.
        const Ref<Texture> texture = assets().getSubTexture(picture);
        for (const auto& child : gnomesLayer().children())
            if (const auto image = child.as<Image>(); image && image->texture() == texture)
                return gnomesLayer().childIndex(player.gnome()) - gnomesLayer().childIndex(*child);
        // A function that returns a value cannot use a fatal assertion, so the failure is recorded
        // and the test goes on. The 0 matches none of the expected distances.
        ADD_FAILURE() << "no image of " << picture;
        return 0;
    }

    // The gnome must not be the lowest child, or there is no neighbour to return. The pointer
    // serves only to compare identities before and after a climb.
    [[nodiscard]] const DisplayObject* drawnBelowGnome() const {
        return gnomesLayer().children().at(gnomesLayer().childIndex(player.gnome()) - 1).get();
    }

    // Waypoint 25 is awaited twice: first he walks there to meet the chamois, then the second tap
    // hides him for the ride, which ends at the same place.
    void rideFromTunnel() {
        player.waitForHotspot("Kamzik");
        player.tap("Kamzik");
        player.waitForArrival(25);
        player.tap("Kamzik");
        EXPECT_FALSE(player.gnome().visible());
        player.waitForArrival(25);
    }
};

} // namespace

TEST_F(InventorsCave, TheInventorTalksOnlyOnceTheHillsSpiritIsHeard) {
    walkIn();
    player.walkTo(1);
    player.tapWhenReady("Konstrukter");
    player.wait(6);
    EXPECT_FALSE(states().Konstrukter.mluvil);

    // The flag changes while the scene is running, so it has to be read when the inventor is
    // tapped and not just when the scene is built.
    player.set("Prasivka.slyselDucha=true");
    talkToInventor(player);
    player.waitUntil("the main theme plays", [] { return music().currentMusicName() == kMainTheme; });
    EXPECT_FALSE(player.gnome().noIdle);
    leaveForHill(player);
}

TEST_F(InventorsCave, OnlyTheMainThemeComesBackAfterAMinute) {
    const auto silent = [] { return !music().currentMusic(); };
    player.set("Prasivka.slyselDucha=true");
    walkIn();
    player.waitUntil("the opening theme ends", silent);
    // Two seconds more than a minute: if the opening theme were repeated like the main one, it
    // would be playing by now.
    player.wait(62);
    EXPECT_TRUE(silent());

    talkToInventor(player);
    player.waitUntil("the main theme ends", silent);
    // The two waits bracket the minute: still silent after 58 seconds, playing again after 62.
    player.wait(58);
    EXPECT_TRUE(silent());
    player.wait(4);
    EXPECT_EQ(music().currentMusicName(), kMainTheme);
}

TEST_F(InventorsCave, AQuestionThatHeWalksAwayFromGetsNoAnswer) {
    player.set("Prasivka.slyselDucha=true");
    restoreAt(2, 2);
    player.tapWhenReady("Konstrukter");
    ASSERT_TRUE(bubble());
    // The question brings sound group K to about 0.6. Walking off must bring it down to exactly
    // 0.165, as checked at the end, or the group would stay loud.
    EXPECT_NEAR(assets().getSoundGroupVolumeByName("K"), 0.6, 0.05);
    player.walkTo(8);
    // Gives an answer that was not cancelled the time to arrive and set the flag.
    player.wait(4);
    EXPECT_FALSE(states().Konstrukter.mluvil);
    EXPECT_FALSE(player.gnome().noIdle);
    EXPECT_DOUBLE_EQ(assets().getSoundGroupVolumeByName("K"), 0.165);
}

TEST_F(InventorsCave, ThreePartsAreTickedOffAndTheBottleBringsTheCockpit) {
    struct Delivery {
        std::string_view flag;
        std::string_view tag;
        std::string_view ticks;
    };
    // The order matters. Flags set in earlier rounds stay set, so the ticks add up from "-x--"
    // through "xx--" to "xxx-".
    for (const Delivery& delivery : {Delivery{"Konstrukter.neseStolicku=true", "Stolicka", "-x--"},
                                     Delivery{"Konstrukter.neseVanu=true", "Vana", "xx--"},
                                     Delivery{"Konstrukter.neseOvladac=true", "Ovladac", "xxx-"}}) {
        player.set(delivery.flag);
        player.goTo("Konstrukter", delivery.tag);
        watchDelivery(player);
        EXPECT_EQ(ticks(), delivery.ticks);
    }

    player.addItem(Items::kudla);
    cutBottle(player);
    player.waitForArrival(2);
    // Tapped during the last delivery, this waypoint must not draw him away: he is still at 2 when
    // the scene ends.
    player.tap("P3");
    watchCockpit(player);
    EXPECT_EQ(player.gnome().WPCurrentId(), 2);
    EXPECT_FALSE(bubble());
    EXPECT_TRUE(states().Konstrukter.vytahujeKokpit);
    EXPECT_TRUE(inventory().getItem(Items::kudla)->visible());
}

TEST_F(InventorsCave, TheKnifeDroppedFromAfarCutsOnceAndAPowerCutRepeatsTheDelivery) {
    player.addItem(Items::kudla);
    walkIn();
    player.drop(Items::kudla, "Petka");
    player.waitUntil("he has brought it", [] { return states().Konstrukter.vzalPetku; });

    // The restart falls after the bottle is taken but before the checklist appears, so the resumed
    // game has to show the carrying clip again.
    player.restart();
    player.resume();
    EXPECT_TRUE(showsClip("Q3NesePET"));
    watchDelivery(player);
    EXPECT_EQ(ticks(), "---x");
    // The inventor was not spoken to here, so the delivery itself must count as the conversation.
    EXPECT_TRUE(states().Konstrukter.mluvil);

    player.walkTo(5);
    EXPECT_FALSE(player.isEnabled("Petka"));
    EXPECT_EQ(player.scene().ripples().getKruh("Petka"), nullptr);
    // With the bottle gone, the knife dropped where he stands must not start anything that hides
    // him.
    player.drop(Items::kudla, "P5");
    EXPECT_TRUE(player.gnome().visible());
}

TEST_F(InventorsCave, AGameSavedWithTheCockpitUnderWayPullsItOutAgain) {
    player.set("Konstrukter.vytahujeKokpit=true");
    restoreAt(7, 7);
    // Only vytahujeKokpit was set. The flags of the parts fetched from the other two scenes have
    // to follow from it.
    EXPECT_TRUE(states().Domek.vzalVanu && states().Domek.vzalStolicku && states().Mustek.vzalOvladac);
    watchCockpit(player);
}

TEST_F(InventorsCave, LeavingDuringAHandOverLeavesNothingRunning) {
    player.set("Konstrukter.neseVanu=true");
    player.goTo("Konstrukter", "Vana");
    // The camera's zoom is the sign that the hand-over is under way, which is the moment to break
    // it off.
    player.waitUntil("the hand-over begins", [this] { return player.scene().camera().zoomEnabled(); });
    // A remark that came now would ask for a sound of the unloaded level.
    player.goTo("Robot", "Vesmir");
    player.wait(10);
    EXPECT_TRUE(states().Konstrukter.neseVanu);
}

TEST_F(InventorsCave, TheBottlesSpiritComesAfterListeningAndAfterPlaying) {
    walkIn();
    // Away from the bottle the flute has no effect, so he stays at waypoint 7.
    player.drop(Items::fletna, "P4");
    player.wait(2);
    EXPECT_EQ(player.gnome().positionId(), 7);

    // The same drop has two outcomes: the first time he listens, the second time he plays. The
    // pointers to members let one loop wait for either.
    for (const auto usesFlute : {&Skritek::isListeningOnFlute, &Skritek::isPlayingOnFlute}) {
        player.drop(Items::fletna, "Petka");
        player.waitUntil("he uses the flute", [&] { return (player.gnome().*usesFlute)(); });
        player.waitUntil("he is done", [this] {
            // Being at waypoint 5 is not enough, since he may still be listening there.
            return player.gnome().positionId() == 5 && !player.gnome().isListeningOnFlute();
        });
        player.wait(3);
        EXPECT_FALSE(player.hasControl()) << "the spirit is out";
        EXPECT_FALSE(player.scene().camera().zoomEnabled());
        player.waitForHotspot("Petka");
        EXPECT_FALSE(inventory().isHidden());
        player.wait(2);
    }
    EXPECT_TRUE(states().Konstrukter.slyselDucha);
    EXPECT_EQ(states().Domek.tutorial, 5);
}

TEST_F(InventorsCave, ListeningToTheBeetleEndsTheTutorial) {
    walkIn();
    player.walkTo(11);
    // The flute must work both on the beetle's hotspot and on the waypoint where he stands. The
    // bottle is disabled meanwhile and enabled again afterwards.
    for (const char* target : {"Popredi", "P11"}) {
        player.drop(Items::fletna, target);
        EXPECT_FALSE(player.isEnabled("Petka"));
        player.waitForHotspot("Popredi");
        EXPECT_TRUE(player.isEnabled("Petka"));
        player.wait(2);
    }
    EXPECT_EQ(states().Domek.tutorial, 5);
    EXPECT_FALSE(states().Konstrukter.slyselDucha);
    player.walkTo(0);
    player.tap("Lampa");
}

TEST_F(InventorsCave, HidingInTheTunnelEarnsARideOnTheChamois) {
    walkIn();
    climb({15, 14, 12, 16, 17, 18, 19, 18, 17});
    EXPECT_EQ(openWaypoints(), (std::vector{16, 18, 22}));
    climb({22, 20, 23, 24, 26, 27});
    rideFromTunnel();
    EXPECT_TRUE(player.hasAchievement("Kamzik"));

    player.walkTo(27);
    rideFromTunnel();
    // The second ride must not enter the achievement again.
    EXPECT_EQ(states().achievements.size(), 1U);
    climb({24, 23, 21, 22, 17, 16, 13, 14, 15, 7});
    leaveForHill(player);
}

TEST_F(InventorsCave, TheGnomeIsDrawnBehindTheTunnelRockOnlyInTheTunnel) {
    constexpr std::string_view kRockFace = "Konstrukter/KonstrukterMain/Pozadi";
    constexpr std::string_view kTunnelRock = "Konstrukter/KonstrukterPopredi/KrytkaJeskyneSkala";
    walkIn();
    // Remembered before the climb, so that the way back can be shown to return him to the same
    // place in the drawing order.
    const DisplayObject* const walkwayNeighbour = drawnBelowGnome();
    climb({15, 14, 13, 16, 17, 22, 21, 23, 24, 26});
    EXPECT_EQ(placesAbove(kRockFace), 1);
    player.walkTo(24);
    EXPECT_EQ(placesAbove(kTunnelRock), 2);
    climb({23, 21, 22, 17, 16, 13, 14, 15, 7});
    EXPECT_EQ(drawnBelowGnome(), walkwayNeighbour);

    // A loaded game puts him in the tunnel without a walk, so the order cannot depend on passing
    // the waypoints where it normally changes.
    restoreAt(27, 27);
    EXPECT_EQ(placesAbove(kRockFace), 1);
}

TEST_F(InventorsCave, TheChamoisTurnsBackFromAGnomeInTheOpen) {
    restoreAt(27, 27);
    EXPECT_FALSE(player.gnome().isStanding());
    player.waitForHotspot("Kamzik");
    player.walkTo(26);
    player.tap("P24");
    player.waitUntil(
        "it turns back", [this] { return showsClip("KamzikZpetD"); }, 3);
    EXPECT_FALSE(player.isEnabled("Kamzik"));
    player.wait(2);
    EXPECT_EQ(player.gnome().positionId(), 26);

    player.walkTo(24);
    player.waitUntil("the next one comes", [this] { return showsClip("KamzikPopredi"); });
    // Held from before the turn, so the approach can still be asked whether it is playing once
    // another clip has replaced it.
    const auto approach = Ref<DisplayObject>(player.object("KamzikPopredi")).cast<TimelineMovie>();
    player.waitUntil(
        "it turns back at once", [this] { return showsClip("KamzikZpetA"); }, 2);
    EXPECT_FALSE(approach->isPlaying()) << "it would go on sending the labels of its stops";
}

TEST_F(InventorsCave, ASavedPlaceDecidesWhichWayIsOpen) {
    struct Case {
        int from;
        int to;
        int arrival;
        bool walkway;
    };
    // The target of the saved walk decides, not its start: 14 to 15 leaves the walkway open, 15 to
    // 14 does not. The unknown waypoint 99 falls back to 1.
    for (const Case& saved :
         {Case{15, 15, 15, true}, Case{19, 19, 19, false}, Case{14, 13, 13, false}, Case{15, 14, 14, false},
          Case{14, 15, 15, true}, Case{26, 27, 27, false}, Case{27, 26, 26, false}, Case{99, 99, 1, true}}) {
        restoreAt(saved.from, saved.to);
        player.waitForArrival(saved.arrival);
        EXPECT_EQ(player.isEnabled("P3"), saved.walkway) << saved.from;
    }
}

} // namespace q3
