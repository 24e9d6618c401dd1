#include "JungleSteps.h"
#include "assets/Assets.h"
#include "assets/timeline/TimelineMovie.h"
#include "drive/Sight.h"
#include "game/core/Scene.h"
#include "game/core/camera/Camera.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "state/Directions.h"
#include "state/States.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

#include <cmath>

namespace q3::jungle {

namespace {

constexpr int kFramesBetweenSaves = 300;
constexpr Color kShade = 0xB2B2B2;
constexpr Color kUnshaded = 0xFFFFFF;
constexpr std::string_view kMusic = "Jungle/HuJungle";
/// A stop that fades reports the music's end.
constexpr double kEndSeconds = 0.1;

class JungleVisit : public GameTest {
protected:
    /// How many places above that object of his layer he is drawn; 1 is directly above it.
    [[nodiscard]] int placesAbove(std::string_view name) const {
        const DisplayObject& anchor = player.object(name);
        EXPECT_EQ(player.gnome().parent(), anchor.parent());
        return anchor.parent()->childIndex(player.gnome()) - anchor.parent()->childIndex(anchor);
    }

    void expectOnTheFarBranches() const {
        const Container* far = player.gnome().parent();
        ASSERT_NE(far, nullptr);
        EXPECT_NE(far, player.object("KrytkaCervik").parent());
        EXPECT_EQ(far->childIndex(player.gnome()), far->numChildren() - 1);
        EXPECT_EQ(player.gnome().color(), kShade);
    }

    /// A clip of the gnome's layer, where hotspots may have the same names; null when there is none.
    [[nodiscard]] TimelineMovie* clip(std::string_view name) const {
        const Container& near = *player.object("KrytkaCervik").parent();
        for (int i = 0; i < near.numChildren(); ++i)
            if (auto* movie = dynamic_cast<TimelineMovie*>(near.childAt(i).get());
                movie && movie->name() == name)
                return movie;
        return nullptr;
    }

    [[nodiscard]] static bool plays(std::string_view name) {
        return global().music().currentMusic() && global().music().currentMusicName() == name;
    }
};

/// Down from the tea maker's ladder, along the upper floor to the big sucker, and back up from the bottom.
void crossTheJungle(Player& player) {
    player.goTo("Jungle", "Cajovnik");
    player.waitForArrival(1);
    player.walkTo(8);
    rideTheBigSucker(player);
    leaveForTeaMaker(player);
}

std::vector<CollectedSave> savesOfTheCrossing() {
    Player player;
    player.start();
    const SaveCollector collector(player, kFramesBetweenSaves);
    crossTheJungle(player);
    return collector.saves();
}

/// Whatever a save has him doing, he goes on up to the tea maker.
void finishTheVisit(Player& player) {
    player.waitUntil("he is in the jungle", [&] { return player.gnome().parent() != nullptr; });
    player.waitForControl();
    leaveForTeaMaker(player);
}

/// In from the chute, fruit C, and up to the tea maker.
void fruitRoad(Player& player) {
    player.goTo("Jungle", "Skluzavka");
    player.waitForArrival(25);
    pickFruitC(player);
    leaveForTeaMaker(player);
}

/// From any save of that road he gets the fruit, if he has not got it yet, and leaves.
void finishTheFruitRoad(Player& player) {
    player.waitUntil("he is in the jungle", [&] { return player.gnome().parent() != nullptr; });
    player.waitForControl();
    if (!player.hasItem(Items::plodC))
        pickFruitC(player);
    leaveForTeaMaker(player);
}

} // namespace

TEST_F(JungleVisit, FromTheTeaMakerHeClimbsDownIntoTheNearBranches) {
    player.goTo("Jungle", "Cajovnik");
    player.waitForArrival(1);
    // On the far branches he is on top of their layer, in their shade.
    expectOnTheFarBranches();

    player.walkTo(6);
    EXPECT_EQ(placesAbove("KrytkaCervik"), 1);
    EXPECT_EQ(player.gnome().color(), kUnshaded);
    // Toward the middle of the upper floor he passes in front of the fog, just below the grey parrot.
    player.walkTo(8);
    EXPECT_EQ(placesAbove("MlhaRotujici1"), 1);
    player.walkTo(5);
    expectOnTheFarBranches();
    leaveForTeaMaker(player);
}

TEST_F(JungleVisit, FromTheChuteHeIsNowhereUntilTheBigSuckerLetsHimOut) {
    player.goTo("Jungle", "Skluzavka");
    EXPECT_EQ(player.gnome().parent(), nullptr);
    EXPECT_FALSE(player.gnome().visible());
    player.waitForArrival(25);
    EXPECT_TRUE(player.gnome().visible());
    EXPECT_EQ(player.gnome().poseDirection(), Directions::DIRECTION_LEFT);
    EXPECT_EQ(placesAbove("KrytkaCervik"), 1);
    player.waitForControl();
    leaveForTeaMaker(player);
}

TEST_F(JungleVisit, TheBigSuckerRidesAgainAndAgain) {
    player.goTo("Jungle", "Skluzavka");
    player.waitForArrival(25);
    player.waitForControl();
    for (int ride = 0; ride < 2; ++ride) {
        SCOPED_TRACE(ride);
        player.walkTo(12);
        rideTheBigSucker(player);
        EXPECT_TRUE(player.gnome().visible());
    }
}

TEST_F(JungleVisit, ASaveOnTheBigSuckerResumesItsRide) {
    states().skretFromId = 13;
    states().skretToId = 13;
    player.goTo("Jungle");
    EXPECT_FALSE(player.gnome().visible());
    // No order reaches him while he is inside.
    EXPECT_FALSE(player.hasControl());
    player.waitForArrival(25);
    player.waitForControl();
    leaveForTeaMaker(player);
}

TEST_F(JungleVisit, HisOwnHotspotIsOffWhileHeStandsOnWaypointNine) {
    player.goTo("Jungle", "Cajovnik");
    player.walkTo(9);
    EXPECT_FALSE(player.isEnabled("P9"));
    player.walkTo(10);
    EXPECT_TRUE(player.isEnabled("P9"));
}

TEST_F(JungleVisit, TheGroupsSoundFromWhereHeIs) {
    struct Case {
        int waypoint;
        double flowers;
        double animals;
        double bird;
    };
    // Up on the upper path the bird keeps the loudness of the last waypoint before it.
    const Case cases[] = {{19, 1, 0.2, 0.9}, {24, 0.4, 1, 0.3}, {16, 0.9, 0.4, 1}, {3, 0.1, 0.7, 0.6}};
    player.goTo("Jungle", "Skluzavka");
    player.waitForArrival(25);
    for (const Case& place : cases) {
        SCOPED_TRACE(place.waypoint);
        player.walkTo(place.waypoint);
        EXPECT_DOUBLE_EQ(assets().getSoundGroupVolumeByName("Kytky"), place.flowers);
        EXPECT_DOUBLE_EQ(assets().getSoundGroupVolumeByName("Opak"), place.animals);
        EXPECT_DOUBLE_EQ(assets().getSoundGroupVolumeByName("Ptacek"), place.bird);
    }
}

TEST_F(JungleVisit, FarUpEveryGroupStartsHalfHeard) {
    player.goTo("Jungle", "Cajovnik");
    for (const std::string_view group : {"Kytky", "Opak", "Ptacek"})
        EXPECT_DOUBLE_EQ(assets().getSoundGroupVolumeByName(group), 0.4) << group;
}

TEST_F(JungleVisit, ItsMusicComesAfterAQuietAndAnEndPutsItOff) {
    global().music().stopMusic();
    player.goTo("Jungle", "Cajovnik");
    player.wait(29);
    EXPECT_FALSE(global().music().currentMusic());
    player.wait(2);
    EXPECT_TRUE(plays(kMusic));

    // Each end starts the wait anew, in place of the one pending.
    global().music().stopMusic(kEndSeconds);
    player.wait(30);
    global().music().playMusic("PlanetaTermiti/HuOutro");
    global().music().stopMusic(kEndSeconds);
    player.wait(35);
    EXPECT_FALSE(global().music().currentMusic());
    player.wait(30);
    EXPECT_TRUE(plays(kMusic));
}

TEST_F(JungleVisit, OtherMusicFadesAwayAndTheCalmOnesGoOn) {
    for (const std::string_view name : {"PlanetaTermiti/HuOutro", "PlanetaTermiti/HuDarkAmbient"}) {
        SCOPED_TRACE(name);
        global().music().playMusic(name);
        player.goTo("Jungle", "Cajovnik");
        const bool welcome = name == "PlanetaTermiti/HuDarkAmbient";
        player.wait(30);
        EXPECT_EQ(plays(name), welcome);
        // A minute after the scene began, while the calm one has ended and the wait for the jungle's own
        // has begun anew.
        player.wait(40);
        EXPECT_EQ(plays(kMusic), !welcome);
    }
}

TEST_F(JungleVisit, WithTheSuckerOnTheTapirNoSuckerHangsBesideIt) {
    for (const bool stuck : {false, true}) {
        SCOPED_TRACE(stuck);
        states().Jungle.tapirPrisaty = stuck;
        player.goTo("Jungle", "Cajovnik");
        EXPECT_EQ(findJungleClip(player, "PrisavkaTapir") != nullptr, !stuck);
    }
}

TEST_F(JungleVisit, TheWaspCarriesPollenForFruitC) {
    player.goTo("Jungle", "Skluzavka");
    player.waitForArrival(25);
    pickFruitC(player);
    EXPECT_TRUE(states().Jungle.tapirPrisaty);
}

TEST_F(JungleVisit, TheWaspWaitingAtAFlowerFliesHomeFromThere) {
    states().Jungle.kytka1 = 6;
    player.goTo("Jungle", "Skluzavka");
    player.waitForArrival(25);
    player.walkTo(20);
    player.tapWhenReady("Ul");
    player.waitForHotspot("Vosa0");
    player.tapWhenReady("Kytka1");
    const auto& wasp = dynamic_cast<const Container&>(player.object("VosaDrzak"));
    const auto flying = [&] {
        const auto* flight =
            wasp.numChildren() ? dynamic_cast<const TimelineMovie*>(wasp.childAt(0).get()) : nullptr;
        return flight && flight->isPlaying();
    };
    // It stops to sip at the flower, leaves it with its first load, and with no other flower asked for waits.
    player.waitUntil("it sips", [&] { return !flying(); });
    player.waitUntil("it leaves the flower", flying);
    player.waitUntil("it waits", [&] { return !flying(); });
    // Waiting, it still shows the first load it carries.
    for (const char* pollen : {"PylTelo", "PylSosak"})
        EXPECT_DOUBLE_EQ(player.object(pollen).alpha(), 0.6) << pollen;
    // A step along the floor offers the waiting wasp again.
    player.walkTo(19);
    player.tapWhenReady("Vosa0");
    EXPECT_EQ(wasp.childAt(0)->name(), "Vosa13");
}

TEST_F(JungleVisit, RepeatingTheGreyParrotFourTimesOverEarnsTheTalker) {
    player.goTo("Jungle", "Skluzavka");
    player.waitForArrival(25);
    player.walkTo(24);
    // The first sequence is known: the monkey, then the woodpecker.
    soundAnimal(player, 10);
    soundAnimal(player, 11);
    for (int length = 3; length <= 5; ++length) {
        SCOPED_TRACE(length);
        repeatTheGreyParrot(player);
    }
    player.waitUntil("the achievement", [&] { return player.hasAchievement("MluviciPapouch"); });
    EXPECT_EQ(states().Jungle.pap2akci, 2);
}

TEST_F(JungleVisit, TheLittleParrotEatsASecondFruitAndFallsAsleep) {
    states().Jungle.jidlo = 1;
    states().Jungle.kytka2 = 5;
    player.goTo("Jungle", "Skluzavka");
    player.waitForArrival(25);
    player.walkTo(20);
    player.waitUntil("the achievement", [&] { return player.hasAchievement("SpiciPapouch"); });
    EXPECT_TRUE(states().Jungle.papSpi);
    EXPECT_EQ(states().Jungle.kytka2, 1);
    player.waitForHotspot("PapouchSpi");
}

TEST_F(JungleVisit, AsleepFromAnEarlierVisitTheParrotSnoresAndTwoTapsMayWakeIt) {
    states().Jungle.papSpi = true;
    states().Jungle.jidlo = 2;
    player.goTo("Jungle", "Skluzavka");
    player.waitForArrival(25);
    player.walkTo(20);
    const TimelineMovie& parrot = jungleClip(player, "Papouch1");
    EXPECT_EQ(parrot.currentFrame(), 8);
    for (int tries = 0; states().Jungle.papSpi; ++tries) {
        ASSERT_LT(tries, 20) << "it never wakes";
        player.tapWhenReady("PapouchSpi");
        player.tapWhenReady("PapouchSpi");
        player.wait(1);
    }
    EXPECT_EQ(states().Jungle.jidlo, 1);
    EXPECT_FALSE(player.isEnabled("PapouchSpi"));
}

TEST(JungleSaves, EachSaveOfTheFruitRoadResumesAndTheFruitStillComes) {
    Player player;
    player.start();
    std::vector<CollectedSave> saves;
    {
        const SaveCollector collector(player, kFramesBetweenSaves);
        fruitRoad(player);
        saves = collector.saves();
    }
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheFruitRoad);
}

TEST_F(JungleVisit, AFruitLetGoHalfPulledSpringsBackRipeAndAFullPullTakesIt) {
    // Asleep, the little parrot leaves the ripe fruit alone.
    states().Jungle.papSpi = true;
    states().Jungle.jidlo = 2;
    states().Jungle.kytka2 = 5;
    player.goTo("Jungle", "Skluzavka");
    player.waitForArrival(25);
    player.walkTo(20);
    const TimelineMovie& flower = jungleClip(player, "Kytka2");
    const Point from = player.reach("Kytka2");
    player.hand().drag({from, {from.x, from.y - 60}}, 0.5);
    EXPECT_EQ(flower.currentFrame(), 7);
    player.waitUntil("it is ripe again", [&] { return flower.currentFrame() == 5; });
    EXPECT_FALSE(player.hasItem(Items::plodC));
    EXPECT_TRUE(player.scene().camera().zoomEnabled());

    pullTheFruit(player, 2);
    EXPECT_TRUE(player.hasItem(Items::plodC));
    EXPECT_EQ(states().Jungle.kytka2, 1);
    EXPECT_TRUE(plays("PlanetaTermiti/HuPisnicka"));
    player.waitUntil("it is bare", [&] { return flower.currentFrame() == 1; });
}

TEST_F(JungleVisit, TheParrotBitingOneFruitLeavesThePullOfTheOther) {
    player.goTo("Jungle", "Skluzavka");
    player.waitForArrival(25);
    player.walkTo(20);
    // Both fruits ripe, and the little parrot looking at flower 2.
    TimelineMovie& one = jungleClip(player, "Kytka1");
    TimelineMovie& two = jungleClip(player, "Kytka2");
    TimelineMovie& parrot = jungleClip(player, "Papouch1");
    one.jumpToFrame(8);
    two.jumpToFrame(5);
    parrot.jumpToFrame(1);
    player.walkTo(19);
    player.waitUntil("it eats the fruit of flower 2", [&] { return parrot.currentFrame() == 2; });
    const Point from = player.reach("Kytka1");
    player.hand().press(from);
    player.waitUntil("it has bitten it", [&] { return two.currentFrame() == 8; });
    const Point to{from.x, from.y - 30};
    player.hand().glide(from, to, 10);
    player.hand().release(to);
    EXPECT_EQ(one.currentFrame(), 10);
    player.waitUntil("flower 1 is ripe again", [&] { return one.currentFrame() == 8; });
}

TEST_F(JungleVisit, WhileFruitCIsAboutABareFlowerStaysBare) {
    states().Jungle.kytka2 = 1;
    states().items.emplace_back(Items::plodAC);
    player.goTo("Jungle", "Skluzavka");
    player.waitForArrival(25);
    player.wait(20);
    EXPECT_EQ(jungleClip(player, "Kytka2").currentFrame(), 1);
}

TEST_F(JungleVisit, TheSuckerPulledTooFarRightTearsLooseAndHangsAgain) {
    player.goTo("Jungle", "Skluzavka");
    player.waitForArrival(25);
    player.walkTo(19);
    player.waitForHotspot("PrisavkaTapir");
    const DisplayObject& spot = player.hotspot("PrisavkaTapir");
    const Point from = player.reach(spot);
    // Level with the stalk's root, far to its right.
    const Point right = spot.parent()->localToGlobal({620, 722});
    player.hand().press(from);
    player.hand().glide(from, right, 20);
    player.hand().release(right);
    EXPECT_FALSE(states().Jungle.tapirPrisaty);
    EXPECT_TRUE(player.object("Prisavka1").visible());
    player.wait(1.5);
    EXPECT_FALSE(player.object("Prisavka1").visible());
    const TimelineMovie& hanging = jungleClip(player, "PrisavkaTapir");
    EXPECT_TRUE(hanging.visible());
    EXPECT_EQ(hanging.currentFrame(), 2);
}

TEST(JungleSaves, EachResumesAndTheCrossingGoesOn) {
    const std::vector<CollectedSave> saves = savesOfTheCrossing();
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

} // namespace q3::jungle
