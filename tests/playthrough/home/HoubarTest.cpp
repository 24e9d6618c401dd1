/*
 * Tests the glade from the spirits' dance through the card game to the return of the knife. Most
 * tests plant flags in the shared state, enter the scene so that it starts from them, and then act
 * by touch through the player. They check the flags, the inventory and achievements, and also what
 * is shown, playing or enabled. Several break an action off by walking away, loading or
 * restarting, to see that nothing of it lingers.
 */
#include "assets/Assets.h"
#include "game/core/GameRoot.h"
#include "game/core/Sensors.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/gnome/Skritek.h"
#include "game/gui/Inventory.h"
#include "game/gui/menu/Menu.h"
#include "playthrough/home/HoubarSteps.h"
#include "scenes/home/houbar/Layout.h"
#include "scenes/home/houbar/cards/Deal.h"
#include "support/GameTest.h"

namespace q3::houbar {

namespace {

class PickersGlade : public GameTest {
protected:
    static StatesHoubar& glade() { return states().Houbar; }

    void arrive() {
        player.goTo("Houbar", "Mustek");
        player.waitForArrival(1);
    }

    // The state after one dance, with the harvest in and the cards on the stump. The tests set it
    // before they enter the glade, so that the scene is entered with these values in place.
    static void harvestIsOver() {
        glade().slyselDuchy = glade().houbyVyrostly = glade().pozbiralHouby = glade().kartyNaParezu = true;
        glade().hledaHouby = false;
        glade().pocetVyvolaniDuchu = 1;
    }

    // Builds on harvestIsOver(). The flags alone put nothing into the inventory, so the knife is
    // added separately.
    void knifeIsLent() {
        harvestIsOver();
        glade().ziskalKartu = glade().dostalNuz = glade().houbarNemaNuz = true;
        glade().nakrmeni = 4;
        player.addItem(Items::kudla);
    }

    // Returns only after the wait in openCardTable(), so the cards can be handled at once. A test
    // that needs the deal still running has to tap the stump itself.
    void sitDownToCards() {
        arrive();
        player.walkTo(5);
        openCardTable(player);
    }
};

} // namespace

TEST_F(PickersGlade, TheDanceAndTheCardGameEarnTheKnife) {
    arrive();
    fetchKnife(player);
    EXPECT_TRUE(player.hasItem(Items::kudla));
    EXPECT_TRUE(glade().dostalNuz && glade().houbarNemaNuz);
    // nextRow() passes over a meal whose version is negative, so 0 means that this one can be
    // played again from its first row.
    EXPECT_EQ(glade().kartaVerzeMamut, 0) << "eaten foods are back for the next game";
    EXPECT_FALSE(player.hasAchievement("Kudla"));
}

TEST_F(PickersGlade, TheThirdDanceEarnsAnAchievement) {
    arrive();
    player.walkTo(10);
    makeSpiritsDance(player);
    EXPECT_FALSE(player.isEnabled("DuchHouby")) << "not before the harvest is in";
    // The hotspot is still disabled here. callSpirits() begins by waiting for it, so this call
    // also sits out the harvest.
    makeSpiritsDance(player);
    EXPECT_FALSE(player.hasAchievement("Houby"));
    makeSpiritsDance(player);
    EXPECT_TRUE(player.hasAchievement("Houby"));
    EXPECT_TRUE(player.object("HoubyTrhaci").visible());
}

TEST_F(PickersGlade, OnlyALongUpwardDragPullsAHeadAndLeavingLosesIt) {
    arrive();
    player.walkTo(16);
    callSpirits(player);
    EXPECT_FALSE(player.scene().camera().zoomEnabled());
    waitForClip("Tutorial");
    // Negative y is up. The first drag is long enough at 260 but goes down, the second goes up but
    // stops at 190, short of the 200 that a pull needs.
    dragHead(player, 5, {0, 260});
    dragHead(player, 5, {0, -190});
    EXPECT_FALSE(glade().utrhl);

    const Point from = player.reach("Duch5");
    // Dips 60 below the start before rising to 210 above it, so a pull may begin in the wrong
    // direction and still count.
    player.hand().drag({from, from + Point{0, 60}, from + Point{0, -210}});
    EXPECT_FALSE(player.isEnabled("Duch5"));
    EXPECT_TRUE(global().atmoLoops().isAtmoLoop("Houbar/HoubaGroupA"));

    player.walkTo(16);
    EXPECT_FALSE(player.isEnabled("Duch0"));
    EXPECT_FALSE(global().atmoLoops().isAtmoLoop("Houbar/HoubaGroupA"));
    // The counter has to rise again for this to return, which shows that the abandoned pull does
    // not block a new dance.
    makeSpiritsDance(player);
}

TEST_F(PickersGlade, AFingerStillOnAHeadAsTheGnomeLeavesPullsNothingOut) {
    arrive();
    player.walkTo(16);
    callSpirits(player);
    player.walkTo(10);
    // The place is worked out before the tap that sends him off, so that the press can follow at
    // once while the head still takes it.
    const Point head = player.reach("Duch5");
    player.hand().tap(player.reach("P16"));
    player.hand().press(head, 1);
    ASSERT_TRUE(player.scene().camera().held()) << "the head was no longer offered";
    // Thirty moves of 10 each carry the finger 300 up, well beyond the length of a pull, while he
    // is walking away.
    for (int step = 1; step <= 30; ++step)
        player.hand().move(head - Point{0, 10.0 * step}, 1);
    player.hand().release(head - Point{0, 300}, 1);
    EXPECT_FALSE(glade().utrhl);
    EXPECT_FALSE(global().atmoLoops().isAtmoLoop("Houbar/HoubaGroupA"));
}

TEST_F(PickersGlade, SpiritsThatWereAboutToComeEndWithTheScene) {
    arrive();
    player.walkTo(10);
    player.drop(Items::fletna, "DuchHouby");
    // callSpirits() would go on to wait for the heads. Stopping at the end of the tune leaves the
    // scene while they are still due, and the later wait gives a leftover timer the chance to
    // fire.
    player.waitUntil("the tune is over", [&] { return player.gnome().enabled(); });
    player.goTo("Houbar", "Mustek");
    player.wait(3);
    EXPECT_FALSE(player.isEnabled("Duch0"));
    EXPECT_FALSE(player.gnome().noIdle);
}

TEST_F(PickersGlade, AVisitLeftDuringTheGrowthGoesOnWithTheGathering) {
    // Grown but not yet gathered. pozbiralHouby stays unset here, so the last check shows that the
    // visits themselves have set it.
    glade().houbyVyrostly = true;
    glade().pocetVyvolaniDuchu = 1;
    player.goTo("Houbar", "Mustek");
    EXPECT_TRUE(shows("HoubyTrhaciSber"));
    player.goTo("Houbar", "Mustek");
    EXPECT_TRUE(shows("HoubarVyliza"));
    EXPECT_TRUE(glade().pozbiralHouby);
}

TEST_F(PickersGlade, BeastsRunWhileTheirLeavesRustleOrAreSearched) {
    arrive();
    const auto running = [&](std::string_view beasts) {
        return innerClip(dynamic_cast<Container&>(player.object(beasts))).isPlaying();
    };
    EXPECT_FALSE(running("HovadaD"));
    player.tap("ListyD");
    EXPECT_TRUE(running("HovadaD"));
    player.waitUntil(
        "they rest", [&] { return !running("HovadaD"); }, 5);

    // The leaves of the pile are hidden while he searches it. He gets to it in his own time, hence
    // the long limit.
    player.waitUntil(
        "he searches pile C", [&] { return !player.object("KopecCListy").visible(); }, 300);
    EXPECT_TRUE(running("HovadaC"));
    player.waitUntil(
        "it is back", [&] { return player.object("KopecCListy").visible(); }, 5);
}

TEST_F(PickersGlade, ACleaningThatIsCutShortDoesNotPlayOn) {
    harvestIsOver();
    glade().kartyNaParezu = false;
    arrive();
    player.walkTo(5);
    player.waitUntil(
        "he cleans", [&] { return shows("HoubarCisti1"); }, 300);
    player.wait(0.2);
    // Held across the tap, so that the very clip that was cut short can be asked afterwards
    // whether it still plays.
    const Ref<TimelineMovie> cleaning = dynamic_cast<TimelineMovie&>(player.object("HoubarCisti1"));
    player.tap("ParezHoubar");
    EXPECT_TRUE(shows("HoubarVraci1"));
    EXPECT_FALSE(cleaning->isPlaying());
}

TEST_F(PickersGlade, ATouchOnThePickerFromAfarWalksUpToHimAndAsks) {
    harvestIsOver();
    arrive();
    EXPECT_FALSE(player.gnome().isStandingAt(kStumpPlace));
    player.tapWhenReady("ParezHoubar");
    waitForClip("BublinaNozik");
    EXPECT_TRUE(player.gnome().isStandingAt(kStumpPlace));
    waitForClip("BublinaKarta");
    player.waitUntil("he has answered", [] { return !shows("BublinaKarta"); });

    player.walkTo(3);
    EXPECT_TRUE(player.isEnabled("ParezHoubar")) << "he still answers once the gnome has walked off";
    EXPECT_FALSE(player.isEnabled("ParezKarty"));
}

TEST_F(PickersGlade, ALoadWithTheCardTableOpenLeavesNothingOfItBehind) {
    harvestIsOver();
    arrive();
    player.saveInto(1);
    // Counted before the table opens, so that anything it adds to the root must be gone again
    // after the load. The checks below cover the button, the inventory and the music in the same
    // way.
    const int onRoot = global().quenlithRoot().numChildren();
    player.walkTo(5);
    openCardTable(player);
    putCardIntoSlot(player, "Rybnik", 1);
    player.loadFrom(1);
    player.wait(3);
    EXPECT_EQ(global().quenlithRoot().numChildren(), onRoot);
    EXPECT_EQ(global().guiMenu()->btnHvezda().alpha(), 1);
    EXPECT_FALSE(global().guiInventory()->isHidden());
    EXPECT_FALSE(global().atmoLoops().isAtmoLoop("Houbar/HudbaKarty"));
}

TEST_F(PickersGlade, TheSlotsTakeDropsOnlyWhileTheTableIsOpen) {
    harvestIsOver();
    const auto slotTakesDrops = [&] {
        const SensorQuad& slot = player.hotspot("KrabkaSlot4");
        // The slot can be looked up even with the table closed, so finding it proves nothing. What
        // counts is whether a hit test at its middle comes back with this very sensor.
        return global().sensors().hitTestSensor(slot.bounds(nullptr).center()) == &slot;
    };
    arrive();
    EXPECT_FALSE(slotTakesDrops());
    player.walkTo(5);
    openCardTable(player);
    EXPECT_TRUE(slotTakesDrops());
    player.tap("CloseBtn");
    EXPECT_FALSE(slotTakesDrops());
}

TEST_F(PickersGlade, CardsKeepTheirStateFromOneOpeningToTheNextAndFollowAResize) {
    harvestIsOver();
    sitDownToCards();
    spreadCards(player);
    // layCards() fills from slot 1, so Prase lies in slot 2, the one that Los is then dropped on.
    layCards(player, {"Lucisnik", "Prase"});
    putCardIntoSlot(player, "Los", 2);
    player.wait(1);
    EXPECT_FALSE(karta(player, "Los").card().inSlot()) << "the slot is taken";
    EXPECT_GE(karta(player, "Los").y(), -100) << "back on the table";

    player.resize({1440, 1080});
    // The new width of 1440 puts the middle at 720, so the cards' container has moved along with
    // the resize.
    EXPECT_EQ(karta(player, "Prase").parent()->position(), (Point{720, 310}));
    player.tap("CloseBtn");
    openCardTable(player);
    EXPECT_EQ(karta(player, "Prase").card().animIdle, lPraseZapichly);
}

TEST_F(PickersGlade, ACardFlungAcrossTheTableLandsNoMoreAskewThanTheDeal) {
    harvestIsOver();
    sitDownToCards();
    for (const std::string_view figure : {"Los", "Prase", "Mamut"}) {
        const HoubarKarta& card = karta(player, figure);
        const Point from = player.reach(card);
        // Let go while still moving sideways, which makes a card spin; putCardDown() ends its
        // drags upright to avoid just that. The wait lets it come to rest before its tilt is
        // measured in either direction.
        player.hand().drag({from, from + Point{300, 0}, from + Point{600, 0}}, 0.05);
        player.wait(0.6);
        EXPECT_LE(std::abs(card.rotation()), kMostTilt) << figure;
    }
}

TEST_F(PickersGlade, ACardSnatchedDuringTheDealFollowsTheHandAndIsOpaque) {
    harvestIsOver();
    arrive();
    player.walkTo(5);
    // Tapped directly because openCardTable() would wait until the deal is over. After 0.1 the
    // card is still on its way.
    player.tap("ParezKarty");
    player.wait(0.1);
    const HoubarKarta& top = karta(player, "Rybnik");
    player.hand().press(player.reach(top));
    const Point held = top.position();
    player.wait(0.3);
    // The hand does not move during the wait, so any change of place would come from the deal
    // still pulling at the card.
    EXPECT_EQ(top.position(), held);
    player.hand().release(player.hotspot("KrabkaSlot2").bounds(nullptr).center());
    player.wait(1);
    EXPECT_TRUE(top.card().inSlot());
    EXPECT_EQ(top.alpha(), 1);
}

TEST_F(PickersGlade, AGreenCardWonOnAnEarlierVisitStillBuysTheKnife) {
    harvestIsOver();
    glade().nakrmeni = 4;
    // With the card already won no row has to be played, and closing the table is enough to set
    // off the handing over, during which he is out of control.
    glade().ziskalKartu = true;
    sitDownToCards();
    player.tap("CloseBtn");
    EXPECT_FALSE(player.hasControl());
    player.waitForItem(Items::kudla);
}

TEST_F(PickersGlade, TheKnifeGoesBackOnlyAfterTheBottleWasDelivered) {
    knifeIsLent();
    arrive();
    player.walkTo(5);
    player.drop(Items::kudla, "ParezHoubar");
    EXPECT_TRUE(player.hasItem(Items::kudla));

    // Saved and loaded so that the scene is set up anew with the flag, with him already at the
    // stump.
    states().Konstrukter.vzalPetku = true;
    player.saveInto(1);
    player.loadFrom(1);
    player.waitForFade();
    EXPECT_TRUE(player.isEnabled("ParezHoubar")) << "also in a game resumed at the stump";
    player.walkTo(3);
    returnKnife(player);
    EXPECT_TRUE(player.hasAchievement("Kudla"));
    EXPECT_FALSE(player.hasItem(Items::kudla));
    waitForClip("HoubarBereKudlu");
}

TEST_F(PickersGlade, TheSaveMadeForTheAchievementOwesNoKnife) {
    knifeIsLent();
    states().Konstrukter.vzalPetku = true;
    arrive();
    returnKnife(player);
    // No slot is saved by hand, so the game resumes from its own save. Had that been written
    // before the debt was cleared, he would have the achievement and still owe the knife.
    player.restart();
    player.resume();
    EXPECT_TRUE(player.hasAchievement("Kudla"));
    EXPECT_FALSE(glade().houbarNemaNuz);
}

TEST_F(PickersGlade, TheVesselBringsTheKnifeBackAlsoWhenResumedHalfway) {
    knifeIsLent();
    states().Prasivka.staviUfo = true;
    player.goTo("Houbar", "PrasivkaOdlet");
    waitForClip("UfoKudla");
    EXPECT_FALSE(player.isEnabled("ParezHoubar") || player.gnome().visible());

    // Cut off while the vessel's clip is showing. The resumed game has to finish the delivery and
    // fly on by itself, swapping staviUfo for sestavilUfo.
    player.restart();
    player.resume();
    player.waitForExit("Vesmir", "Houbar");
    EXPECT_TRUE(player.hasAchievement("Kudla"));
    EXPECT_FALSE(player.hasItem(Items::kudla) || glade().houbarNemaNuz || states().Prasivka.staviUfo);
    EXPECT_TRUE(states().Prasivka.sestavilUfo);
}

TEST_F(PickersGlade, SavedValuesOutOfRangeLoadAsTheInitialOnes) {
    harvestIsOver();
    arrive();
    glade().nakrmeni = glade().pocetVyvolaniDuchu = -2;
    // nextRow() knows four rows for this meal, versions 0 to 3, so 9 would reach past the end of
    // its list.
    glade().kartaVerzeLos = 9;
    player.saveInto(1);
    player.loadFrom(1);
    EXPECT_EQ(glade().nakrmeni, 0);
    EXPECT_EQ(glade().pocetVyvolaniDuchu, 0);
    EXPECT_EQ(glade().kartaVerzeLos, 0);
}

} // namespace q3::houbar
