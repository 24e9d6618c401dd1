/*
 * Plays the key chamber through its two tunes and checks the rules around them. One complete run
 * serves both as a test and as the source of saves, each of which is resumed and finished by the
 * shared steps. The other tests reach one situation directly, setting records before entering
 * where they need to, and wait until the gnome hangs on the rope before touching an antenna.
 */
#include "KlicniceSteps.h"
#include "game/core/Sensors.h"
#include "game/gui/Inventory.h"
#include "game/gui/Item.h"
#include "platform/headless/HeadlessWindow.h"
#include "state/RecordValues.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

#include <algorithm>

namespace q3::klicnice {

namespace {

constexpr int kFramesBetweenSaves = 97;

bool jingShown() {
    const Ref<Item> item = global().guiInventory()->getItem(Items::jing);
    // A missing item and a hidden one both count as not shown.
    return item && item->visible();
}

/// Drops the Jing-Jang on the chamber and waits until its ghost has given it back.
void callTheGhost(Player& player) {
    player.drop(Items::jing, "BG");
    // The Jing-Jang is still shown when it is dropped, so the wait for its return would succeed at
    // once if its disappearance were not awaited first.
    player.waitUntil("the ghost has come", [] { return !jingShown(); });
    player.waitUntil("the Jing-Jang is back", jingShown);
}

/// With the Jing-Jang as the psycho beetle leaves it: the two tunes, the ghost, the key, and out.
void playThrough(Player& player) {
    player.set("Psychobrouk.dostalJing=true");
    player.goTo("Klicnice", "Klicnice");
    waitUntilHanging(player);
    EXPECT_FALSE(player.hasItem(Items::jing)) << "only psycho mode has it in the bar";
    playNormalTune(player);
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_TRUE(player.hasItem(Items::jing));
    callTheGhost(player);
    playPsychoTune(player);
    EXPECT_TRUE(states().Klicnice.vzalKlic);
    player.waitUntil("the Jing-Jang has gone with the key", [&] { return !player.hasItem(Items::jing); });
    player.waitUntil(
        "the chamber is back to normal", [] { return !states().Klicnice.isPsychoMode; }, 20);
    climbOut(player);
    EXPECT_TRUE(states().Nadoba.voda);
    EXPECT_FALSE(states().Klicnice.dole);
    player.waitForLevel("Nadoba");
}

using KeyChamber = GameTest;

} // namespace

TEST_F(KeyChamber, TheTwoTunesGiveTheKeyAndTheJingJangCallsItsGhost) {
    playThrough(player);
}

TEST(KeyChamberSaves, EachResumesAndTheChamberCanBeFinishedFromIt) {
    std::vector<CollectedSave> saves;
    {
        Player player;
        player.start();
        const SaveCollector collector(player, kFramesBetweenSaves);
        playThrough(player);
        saves = collector.saves();
    }
    ASSERT_GT(saves.size(), 3U);
    for (const CollectedSave& save : saves) {
        // The finishing steps start inside the chamber, so saves from other levels are passed
        // over.
        if (save.game.level != "Klicnice")
            continue;
        Records stored;
        loadRecords(stored, save.game.records);
        // No key with the flag unset passes, and so does one key with it set. A set flag with no
        // key, or with two, fails.
        EXPECT_EQ(std::ranges::count(save.game.items, Items::klic) == 1, stored.Klicnice.vzalKlic)
            << "the key flag and the key go together, at frame " << save.frame;
        checkResume(save, finishChamber);
    }
    fmt::print("{} saves in all\n", saves.size());
}

TEST_F(KeyChamber, APauseOrAWrongNoteStartsTheNormalTuneOver) {
    player.goTo("Klicnice", "Klicnice");
    waitUntilHanging(player);
    pluck(player, {1, 3});
    // With the pause that follows each touch this makes about 7.5 s after the 3. The next four
    // notes would complete 1, 3, 3, 2, 4, 1 had the pause not cleared the first two.
    player.wait(7.1);
    pluck(player, {3, 2, 4, 1});
    EXPECT_EQ(states().items.size(), 0U);
    // The fifth note is wrong: 1 where the tune has 4.
    pluck(player, {1, 3, 3, 2, 1, 4});
    player.wait(2);
    EXPECT_FALSE(states().Klicnice.isPsychoMode) << "a pause and a wrong note each started it over";
    // Pauses a little shorter than the reset's are fine.
    pluck(player, kNormalTune, 6.5);
    EXPECT_TRUE(states().Klicnice.isPsychoMode);
}

TEST_F(KeyChamber, TwoFingersThatComeDownTogetherPlayTheLaterOneFirst) {
    player.goTo("Klicnice", "Klicnice");
    waitUntilHanging(player);
    const Point third = player.reach("Tykadlo3");
    const Point first = player.reach("Tykadlo1");
    HeadlessWindow& window = player.game().window();
    // Both presses are queued before a frame runs, the 3 ahead of the 1. Only if the 1 is heard
    // first do the four notes plucked later complete 1, 3, 3, 2, 4, 1.
    window.post(PointerEvent{PointerAction::Press, third.x, third.y, 1});
    window.post(PointerEvent{PointerAction::Press, first.x, first.y, 2});
    player.waitFrames(1);
    window.post(PointerEvent{PointerAction::Release, third.x, third.y, 1});
    window.post(PointerEvent{PointerAction::Release, first.x, first.y, 2});
    player.wait(0.4);
    // The tune goes on from 1, 3.
    pluck(player, {3, 2, 4, 1});
    EXPECT_TRUE(states().Klicnice.isPsychoMode);
}

TEST_F(KeyChamber, OnceTheKeyIsTakenThePsychoTuneRaisesAnEmptyPedestal) {
    player.set("Klicnice.vzalKlic=true");
    player.set("Klicnice.isPsychoMode=true");
    player.set("Klicnice.dole=true");
    // The flag and the key are set together, as they are in a save; the count below then shows
    // that the tune gives no second key.
    player.addItem(Items::klic);
    player.goTo("Klicnice", "Klicnice");
    waitUntilHanging(player);
    pluck(player, kPsychoTune, 0.3);
    player.waitUntil(
        "the pedestal stands", [] { return shows("HolePsycho"); }, 5);
    EXPECT_TRUE(player.isEnabled("Vychod"));
    EXPECT_EQ(std::ranges::count(states().items, Items::klic), 1);
    climbOut(player);
}

TEST_F(KeyChamber, TheJingJangIsRefusedOnceTheGnomeIsToClimbOut) {
    player.set("Psychobrouk.dostalJing=true");
    player.set("Klicnice.isPsychoMode=true");
    player.set("Klicnice.dole=true");
    player.goTo("Klicnice", "Klicnice");
    waitUntilHanging(player);
    ASSERT_TRUE(player.hasItem(Items::jing));
    player.tap("Vychod");
    // The drop follows the tap with no wait between, so he is bound for the exit but has not left
    // the chamber yet.
    player.drop(Items::jing, "BG");
    player.wait(0.5);
    EXPECT_TRUE(jingShown()) << "no ghost";
    player.waitForExit("Nadoba", "Klicnice");
    // It belongs to the chamber's psycho mode.
    player.waitUntil(
        "the Jing-Jang has left the bar", [&] { return !player.hasItem(Items::jing); }, 5);
}

} // namespace q3::klicnice
