/*
 * Rolls eggs down the chute and checks where each column and flap setting leads, then how the
 * level opens, closes and resumes around the plug. A test sets the flaps before it drops the egg,
 * since they decide its course, and reads the outcome from klapka4: 3 for the middle termite, 1
 * for the chamber, 4 for the singing mushrooms, 2 for the sucking mushroom. The flag spunt holds
 * whether the plug is open and so which half he can walk. Levers, eggs and the way through the
 * plug come from the shared steps.
 */
#include "SkluzavkaSteps.h"
#include "game/core/Global.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::skluzavka {

namespace {

constexpr int kFramesBetweenSaves = 400;

class EggChute : public GameTest {
protected:
    /// From the mound onto the platform.
    void arrive() {
        // Entered from the mound he still has to walk to the platform; the lever and egg steps are
        // made from there.
        player.goTo("Skluzavka", "Termiti");
        goToPlatform(player);
    }

    // Waypoint 12 is left out here and in anyWalkHotspotOn, so the range 9 to 14 looks at P9, P10,
    // P11, P13 and P14.
    [[nodiscard]] bool walkHotspotsOn(int from, int to) const {
        for (int waypoint = from; waypoint <= to; ++waypoint)
            if (waypoint != 12 && !player.isEnabled(fmt::format("P{}", waypoint)))
                return false;
        return true;
    }

    // This is not the opposite of walkHotspotsOn: with half the hotspots on, that one is false and
    // this one true. A closed half is therefore tested with this one, an open half with the other.
    [[nodiscard]] bool anyWalkHotspotOn(int from, int to) const {
        for (int waypoint = from; waypoint <= to; ++waypoint)
            if (waypoint != 12 && player.isEnabled(fmt::format("P{}", waypoint)))
                return true;
        return false;
    }
};

/// Whatever a save has him doing, he opens the plug if it is shut and goes down to the tuber cave.
void finishTheVisit(Player& player) {
    // With a destination set he is already leaving, and touches on the chute would only get in the
    // way.
    if (!global().destination().empty())
        return player.waitForLevel("Brambory");
    if (!states().Skluzavka.spunt)
        openThePlug(player);
    // Does nothing if he is below the plug or on his way there, so saves from either half can take
    // this same path.
    goThroughThePlug(player);
    leaveForTuberCave(player);
}

// The collector is made before the level is entered, so the saves reach from the arrival to the
// exit.
std::vector<CollectedSave> savesOfTheVisit() {
    Player player;
    player.start();
    const SaveCollector collector(player, kFramesBetweenSaves);
    player.goTo("Skluzavka", "Termiti");
    openThePlug(player);
    goThroughThePlug(player);
    leaveForTuberCave(player);
    return collector.saves();
}

} // namespace

TEST_F(EggChute, ColumnAWithTheRightFlapsOpensThePlugDownToTheTuberCave) {
    player.goTo("Skluzavka", "Termiti");
    EXPECT_FALSE(anyWalkHotspotOn(0, 8));
    openThePlug(player);
    EXPECT_EQ(states().Skluzavka.klapka4, 3);
    // The lower tunnels open only as he goes down.
    EXPECT_FALSE(anyWalkHotspotOn(0, 8));
    goThroughThePlug(player);
    EXPECT_TRUE(walkHotspotsOn(0, 8));
    leaveForTuberCave(player);
}

TEST_F(EggChute, LeavingWhileThePlugOpensCountsAsOpen) {
    arrive();
    // The flaps and the egg are worked one by one because openThePlug would wait until spunt is
    // true, past the moment wanted here.
    setFlaps(player, 2, 1, 1);
    dropEgg(player, kColumnA);
    // The opening is recognised by the plug standing on frame 1 while its first child still plays.
    // The children are counted before the first is taken, and a child of another type gives null
    // and so false.
    const auto opening = [this] {
        const auto& plug = dynamic_cast<const TimelineMovie&>(player.object("HoubaSpunt"));
        const auto* child =
            plug.numChildren() > 0 ? dynamic_cast<const TimelineMovie*>(plug.childAt(0).get()) : nullptr;
        return plug.currentFrame() == 1 && child && child->isPlaying();
    };
    player.waitUntil("the plug opens", opening, 30);
    // If the flag were already set, the last check would prove nothing about leaving, so the test
    // stops here.
    ASSERT_FALSE(states().Skluzavka.spunt);
    // Going away in the middle of the movement must settle the flag, or he would come back to a
    // shut plug after having earned an open one.
    player.goTo("Termiti", "Skluzavka");
    EXPECT_TRUE(states().Skluzavka.spunt);
}

TEST(EggChuteSaves, EachResumesAndThePlugOpens) {
    const std::vector<CollectedSave> saves = savesOfTheVisit();
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

TEST_F(EggChute, ABrokenStemDropsTheEggIntoTheChamber) {
    arrive();
    // Flap 3 on 3 turns column A's egg away from its stem.
    setFlaps(player, 2, 1, 3);
    dropEgg(player, kColumnA);
    EXPECT_EQ(states().Skluzavka.klapka4, 1);
    EXPECT_FALSE(states().Skluzavka.spunt);
    for (const std::string_view termite : {"Termit1", "Termit2", "Termit3"})
        EXPECT_TRUE(player.isEnabled(termite)) << termite;
}

TEST_F(EggChute, ColumnBWithFlapTwoFlippedMakesTheMushroomsSing) {
    arrive();
    // Flaps 1 and 3 are given their present values, so their levers are not pulled and flap 2
    // alone may change.
    setFlaps(player, states().Skluzavka.klapka1, 2, states().Skluzavka.klapka3);
    dropEgg(player, kColumnB);
    EXPECT_EQ(states().Skluzavka.klapka4, 4);
    player.waitUntil(
        "the mushrooms have sung", [this] { return player.hasAchievement("ZpivajiciHouba"); }, 30);
}

TEST_F(EggChute, ColumnCSendsTheSuckingMushroomForHimOnThePlatform) {
    arrive();
    setFlaps(player, 1, 1, states().Skluzavka.klapka3);
    dropEgg(player, kColumnC);
    EXPECT_EQ(states().Skluzavka.klapka4, 2);
    player.waitForHotspot("Saci", 30);
    // The mushroom has him by now, so he is hidden and the tap goes to Saci instead of a walk
    // hotspot.
    EXPECT_FALSE(player.gnome().visible());
    player.tap("Saci");
    player.waitForExit("Jungle", "Skluzavka");
}

TEST_F(EggChute, FromTheTuberCaveThroughTheOpenPlugToTheMound) {
    player.set("Skluzavka.spunt=true");
    player.goTo("Skluzavka", "Brambory");
    EXPECT_TRUE(walkHotspotsOn(9, 14));
    // Going to 8 and then to 11 takes him up through the plug, from the lower half to the upper
    // one.
    player.walkTo(8);
    player.walkTo(11);
    player.tapWhenReady("P14");
    player.waitForExit("Termiti", "Skluzavka");
}

// The mirror of the entry from the mound: with the plug shut, the half he comes into is open and
// the other closed.
TEST_F(EggChute, FromTheTuberCaveWithThePlugShutOnlyTheLowerHalfIsOpen) {
    player.goTo("Skluzavka", "Brambory");
    EXPECT_FALSE(anyWalkHotspotOn(9, 14));
    EXPECT_TRUE(walkHotspotsOn(1, 8));
    player.walkTo(8);
    EXPECT_FALSE(player.isEnabled("SpuntDole"));
}

TEST_F(EggChute, ResumedHeCrawlsInTheLowTunnelsBehindWhatCoversHimThere) {
    struct Case {
        int at;
        bool crawls;
        /// What lies just above him in the drawing order, or none for inside the tunnel.
        std::string_view justAbove;
    };
    // Row 6: he crawls and lies at index 1 of the layer. Row 10: he stands, and the next child
    // above him is HoubaSpunt.
    const Case cases[] = {
        {3, true, "TermitStredni"}, {5, false, "TermitStredni"}, {6, true, ""}, {7, true, ""},
        {10, false, "HoubaSpunt"},  {13, true, "HoubaSpunt"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.at);
        // Equal from and to ids describe a gnome at rest on that waypoint; the tag Saved then
        // places him by them.
        states().skretFromId = row.at;
        states().skretToId = row.at;
        player.goTo("Skluzavka", "Saved");
        const Container& layer = *player.gnome().parent();
        // A named cover must share his layer; if it does not, the expected value becomes null and
        // the comparison fails.
        const int index = layer.childIndex(player.gnome());
        EXPECT_EQ(!player.gnome().isStanding(), row.crawls);
        if (row.justAbove.empty())
            EXPECT_EQ(index, 1);
        else
            EXPECT_EQ(layer.childAt(index + 1).get(), player.object(row.justAbove).parent() == &layer
                                                          ? &player.object(row.justAbove)
                                                          : nullptr);
        // True for waypoints 2 to 5, so among these rows for 3 and 5.
        EXPECT_EQ(player.isEnabled("Tancici"), row.at > 1 && row.at < 6);
    }
}

} // namespace q3::skluzavka
