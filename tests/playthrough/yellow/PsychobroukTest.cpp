#include "PsychobroukSteps.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/core/sound/Music.h"
#include "state/Items.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

#include <algorithm>
#include <array>

namespace q3::psychobrouk {

namespace {

constexpr int kFramesBetweenSaves = 173;
constexpr int kMostSteps = 40;

/// From wherever the game stands until the Jing-Jang is his, then out to the newts.
void playToTheNewts(Player& player) {
    for (int step = 0; step < kMostSteps; ++step) {
        player.waitUntil(
            "the player is in control", [&] { return player.hasControlOrNoGnome(); }, 60);
        if (!stepInTrunk(player)) {
            goDownFromAntennae(player);
            player.walkTo(1);
            player.tapWhenReady("P0");
            player.waitForExit("Mloci", "Psychobrouk");
            return;
        }
    }
    fail("The walk-through goes round in circles");
}

class Trunk : public GameTest {
protected:
    void resumeInTrance(int waypoint) {
        player.set("Psychobrouk.isPsychoMode=true");
        saveGnomeAt(waypoint);
        player.goTo("Psychobrouk");
        player.waitForControl();
    }

    /// From the chimney platform; where the finger is.
    Point holdChimneyForASecond() {
        saveGnomeAt(17);
        player.goTo("Psychobrouk");
        player.waitForHotspot("Kominek");
        const Point chimney = player.reach(player.object("Kominek"));
        player.hand().press(chimney);
        player.wait(1);
        return chimney;
    }

    /// While the flute or the spirit is at work, the gnome takes no orders.
    void waitForSpirit() {
        player.waitUntil(
            "the spirit is called", [&] { return !player.gnome().enabled(); }, 5);
        player.waitForControl(80);
    }
};

} // namespace

TEST(TrunkSaves, EachResumesAndTheFirstIsPlayedToTheEnd) {
    std::vector<CollectedSave> saves;
    {
        Player player;
        player.start();
        const SaveCollector collector(player, kFramesBetweenSaves);
        player.goTo("Psychobrouk", "Nadoba");
        playToTheNewts(player);
        EXPECT_TRUE(states().hasAchievement("Jing"));
        EXPECT_FALSE(states().Psychobrouk.isPsychoMode);
        saves = collector.saves();
    }
    ASSERT_FALSE(saves.empty());
    for (std::size_t i = 0; i < saves.size(); ++i) {
        if (saves[i].game.level != "Psychobrouk")
            continue;
        const bool first = i == 0;
        checkResume(saves[i], [&](Player& player) {
            if (first)
                playToTheNewts(player);
        });
    }
}

TEST_F(Trunk, FromTheCableCarTheFloorLeadsOutToTheLanding) {
    player.goTo("Psychobrouk", "Lanovka");
    player.waitForArrival(2);
    player.walkTo(7);
    player.tapWhenReady("P9");
    player.waitForExit("Nadoba", "Psychobrouk");
}

/// Saved before he had walked since the last load, he has no target: the platform where he stands is his.
TEST_F(Trunk, AGnomeSavedWithoutATargetFindsHisPlatformsHotspots) {
    saveGnomeAt(27, -1);
    player.goTo("Psychobrouk");
    player.waitForControl();
    EXPECT_TRUE(player.isEnabled("Tahlo"));
    EXPECT_FALSE(player.isEnabled("P0"));
}

/// Saved on his way through the cook's house, he goes on up to the cord, where its platform's hotspots are.
TEST_F(Trunk, AGnomeSavedInTheCooksHouseGoesOnUpToTheCord) {
    resumeBetween("Psychobrouk", 32, 26);
    player.waitForArrival(27);
    EXPECT_TRUE(player.isEnabled("Tahlo"));
    pullCord(player);
    EXPECT_TRUE(states().Psychobrouk.chodbaNahoru);
}

/// Saved on his way from the cord to the lever, he goes on there with the cord platform's hotspots.
TEST_F(Trunk, AGnomeSavedOnHisWayToTheLeverKeepsTheCordPlatform) {
    saveGnomeAt(27, 28);
    player.goTo("Psychobrouk");
    player.waitForArrival(28);
    player.waitForControl();
    EXPECT_TRUE(player.isEnabled("Tahlo"));
    EXPECT_TRUE(player.isEnabled("P27"));
    player.walkTo(27);
}

TEST_F(Trunk, TheCookSlamsHisDoorWhileHeIsIn) {
    saveGnomeAt(10);
    player.goTo("Psychobrouk");
    player.walkTo(11);
    player.tapWhenReady("DvereKuchar");
    player.waitUntil(
        "the door is slammed", [&] { return !player.isEnabled("DvereKuchar"); }, 3);
    player.waitForHotspot("DvereKuchar", 3);
    EXPECT_FALSE(player.isEnabled("P32"));
}

TEST_F(Trunk, AChimneyLetGoTooSoonBringsNoCook) {
    const Point chimney = holdChimneyForASecond();
    player.hand().release(chimney);
    player.wait(6);
    EXPECT_EQ(findObject("KucharVybiha"), nullptr);
    EXPECT_TRUE(player.gnome().enabled());
}

/// A finger lifted from the chimney lets it go even where its hotspot has been switched off meanwhile, as
/// listening to the mushroom's spirit does.
TEST_F(Trunk, AChimneyIsLetGoWhenTheFingerLiftsFromItsSwitchedOffHotspot) {
    const Point chimney = holdChimneyForASecond();
    player.hotspot("Kominek").setEnabled(false);
    player.hand().release(chimney);
    player.wait(3);
    EXPECT_EQ(findObject("KucharVybiha"), nullptr);
    EXPECT_TRUE(player.scene().camera().zoomEnabled());
}

TEST_F(Trunk, TheMushroomsSpiritIsHeardThenCalledAgain) {
    saveGnomeAt(16);
    player.goTo("Psychobrouk");
    player.walkTo(19);
    player.drop(Items::fletna, "DuchHouby");
    EXPECT_TRUE(states().Psychobrouk.slyselDucha);
    waitForSpirit();
    // The first listening ends in playing along, which calls the spirit; after it, the flute calls it at
    // once, and the player's zoom is off from then on.
    player.walkTo(19);
    player.waitForHotspot("DuchHouby");
    player.drop(Items::fletna, "DuchHouby");
    EXPECT_FALSE(player.scene().camera().zoomEnabled());
    player.waitUntil(
        "he plays", [&] { return player.gnome().isPlayingOnFlute(); }, 3);
    waitForSpirit();
}

TEST_F(Trunk, TheSleepingBeetleIsListenedTo) {
    saveGnomeAt(4);
    player.goTo("Psychobrouk");
    player.walkTo(3);
    player.drop(Items::fletna, "Brouk");
    player.waitUntil(
        "he listens", [&] { return !player.isEnabled("Brouk"); }, 5);
    EXPECT_EQ(player.gnome().WPCurrentId(), 4);
    player.waitForHotspot("Brouk", 10);
    EXPECT_TRUE(player.gnome().enabled());
}

TEST_F(Trunk, AWrongNoteStartsTheTuneOver) {
    player.set("Psychobrouk.chodbaNahoru=true");
    saveGnomeAt(30);
    player.goTo("Psychobrouk");
    player.waitForControl();
    pluck(player, std::array{1, 3, 3, 4});
    pluck(player, kNormalTune);
    player.waitUntil(
        "the trance has begun", [] { return states().Psychobrouk.isPsychoMode; }, 10);
}

TEST_F(Trunk, TheGlowingFluteCallsTheBeetlesSpiritInTheTrance) {
    resumeInTrance(4);
    player.walkTo(3);
    player.walkTo(4);
    player.drop(Items::fletna, "Brouk");
    player.waitUntil(
        "he plays", [&] { return player.gnome().isPlayingOnFlute(); }, 3);
    waitForSpirit();
    EXPECT_TRUE(findObject("Brouk2") != nullptr);
}

TEST_F(Trunk, TheJingJangCallsItsSpiritAndComesBack) {
    player.set("Psychobrouk.dostalJing=true");
    resumeInTrance(3);
    ASSERT_TRUE(player.hasItem(Items::jing));
    player.drop(Items::jing, "P4");
    waitForSpirit();
    EXPECT_TRUE(player.hasItem(Items::jing));
}

/// The Jing-Jang and its achievement are his, and saved, as it flies out; only the badge comes later.
TEST_F(Trunk, TheFinaleGivesTheJingJangOnceAndAtOnce) {
    player.set("Psychobrouk.chodbaNahoru=true");
    resumeInTrance(30);
    pluck(player, kTranceTune);
    player.waitUntil(
        "the Jing-Jang is his", [] { return states().Psychobrouk.dostalJing; }, 10);
    EXPECT_TRUE(states().hasAchievement("Jing"));
    EXPECT_TRUE(player.hasItem(Items::jing));

    player.waitUntil(
        "the carousel is over", [&] { return player.isEnabled("Tykadlo1"); }, 90);
    pluck(player, kTranceTune);
    player.wait(10);
    EXPECT_EQ(std::ranges::count(states().items, std::string(Items::jing)), 1);
}

/// The carousel is told to end 54 s after the last note, and so ends at its next round while the finale's
/// music, a minute long, still plays.
TEST_F(Trunk, TheCarouselEndsWellBeforeTheFinalesMusic) {
    player.set("Psychobrouk.chodbaNahoru=true");
    resumeInTrance(30);
    pluck(player, kTranceTune);
    player.waitUntil(
        "the carousel is over", [&] { return player.isEnabled("Tykadlo1"); }, 59);
    EXPECT_EQ(global().music().currentMusicName(), "Psychobrouk/ZlutaPlanetaPsychobroukPsychoFinale");
}

TEST_F(Trunk, TheJingJangStaysBehindInThePlainTrunk) {
    player.set("Psychobrouk.dostalJing=true");
    player.addItem(Items::jing);
    player.goTo("Psychobrouk", "Nadoba");
    player.waitForControl();
    EXPECT_FALSE(player.hasItem(Items::jing));
}

} // namespace q3::psychobrouk
