#include "CertiSteps.h"
#include "engine/Engine.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/core/camera/Camera.h"
#include "game/core/sound/Music.h"
#include "game/gnome/Skritek.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::certi {

namespace {

constexpr int kFramesBetweenSaves = 600;

/// Whatever a save has him doing, the ball ends up pushed out.
void finishTheVisit(Player& player) {
    if (!global().destination().empty())
        return;
    player.waitForControl();
    if (!states().Certi.koule)
        haulTheBallOut(player);
    pushTheBallOut(player);
}

std::vector<CollectedSave> savesOfTheVisit() {
    Player player;
    player.start();
    player.addItem(Items::mandragora);
    const SaveCollector collector(player, kFramesBetweenSaves);
    walkInFromCrater(player);
    throwTheMandrake(player);
    haulTheBallOut(player);
    pushTheBallOut(player);
    return collector.saves();
}

class DevilsCave : public GameTest {};

} // namespace

TEST_F(DevilsCave, TheSongHaulsTheBallOutWithTheMandrakeAndHePushesItToTheCrater) {
    player.addItem(Items::mandragora);
    walkInFromCrater(player);
    EXPECT_FALSE(player.isEnabled("Koule"));
    throwTheMandrake(player);
    EXPECT_FALSE(player.hasItem(Items::mandragora));

    // The finale takes the devils' hotspots away and starts the hauling, which moves the mandrake into the
    // ball; the ball is out once it ends.
    gatherTheSong(player, finaleShown);
    EXPECT_FALSE(player.isEnabled("CertA"));
    player.waitUntil("the hauling has begun", [] { return states().Certi.mandgragora; });
    EXPECT_FALSE(states().Certi.vKotli);
    EXPECT_FALSE(player.gnome().enabled());
    haulTheBallOut(player);
    for (const std::string_view devil : kDevilNames)
        EXPECT_TRUE(player.isEnabled(devil)) << devil;
    EXPECT_TRUE(player.isEnabled("Kotel"));

    pushTheBallOut(player);
    EXPECT_EQ(global().music().currentMusicName(), "Certi/MikroValeniKoule");
}

// The cauldron's clip decides when the hauling ends; should it end before the finale's second part, the ball
// is out all the same, also after a load.
TEST_F(DevilsCave, AHaulingThatEndsEarlyLeavesTheBallOutForGood) {
    walkInFromCrater(player);
    gatherTheSong(player, finaleShown);
    const std::int64_t finaleFrame = engine().frame();
    const Container& layer = *global().sensors().getSensor("Kotel")->parent();
    const TimelineMovie* cauldron = findClip(layer, "Kotel");
    ASSERT_NE(cauldron, nullptr);
    player.waitUntil("the hauling has begun", [&] { return cauldron->currentFrame() == 2; });
    dynamic_cast<TimelineMovie&>(*cauldron->childAt(0)).setFps(500);
    player.waitUntil("the ball is out", [&] { return player.isEnabled("Koule"); });
    EXPECT_LT(engine().frame() - finaleFrame, 20 * 60);
    EXPECT_TRUE(states().Certi.koule);
    player.saveInto(2);
    player.loadFrom(2);
    EXPECT_TRUE(player.isEnabled("Koule"));
}

// With the ball already out, the finale hauls nothing and the mandrake stays in the cauldron; leaving while
// it plays counts as a hauling.
TEST_F(DevilsCave, LeavingDuringAFinaleMovesTheMandrakeIntoTheBall) {
    player.set("Certi.koule=true");
    player.addItem(Items::mandragora);
    walkInFromCrater(player);
    EXPECT_TRUE(player.isEnabled("Koule"));
    throwTheMandrake(player);
    gatherTheSong(player, finaleShown);
    player.wait(3);
    EXPECT_TRUE(states().Certi.vKotli);
    EXPECT_TRUE(player.gnome().enabled());
    player.tapWhenReady("P0");
    player.waitForExit("Krater", "Certi");
    EXPECT_TRUE(states().Certi.mandgragora);
    EXPECT_FALSE(states().Certi.vKotli);
}

TEST_F(DevilsCave, AGameSavedWhileHePushedTheBallResumesWithThePush) {
    player.set("Certi.koule=true");
    player.set("Certi.mandgragora=true");
    walkInFromCrater(player);
    player.tapWhenReady("Koule");
    player.waitUntil("he leans on the ball",
                     [] { return global().music().currentMusicName() == "Certi/MikroValeniKoule"; });
    player.saveInto(2);
    player.loadFrom(2);
    EXPECT_EQ(player.gnome().WPCurrentId(), 17);
    EXPECT_FALSE(player.gnome().visible());
    EXPECT_FALSE(player.isEnabled("Koule"));
    player.waitForExit("Krater", "TlaciKouli");
}

TEST_F(DevilsCave, AClapInEachZoneSetsAllFiveBatsFlyingAndTheLiftTakesHimUp) {
    player.goTo("Certi", "Totemy");
    EXPECT_FALSE(player.gnome().enabled());
    player.waitForControl();
    EXPECT_EQ(player.gnome().WPCurrentId(), 16);
    player.walkTo(14);
    clapAt(player, 1);
    EXPECT_TRUE(batFlies(2));
    EXPECT_FALSE(player.isEnabled("Netopyr1"));
    player.walkTo(8);
    clapAt(player, 3);
    player.walkTo(12);
    clapAt(player, 5);
    player.waitUntil("the bats have earned their badge", [&] { return player.hasAchievement("Netopyrci"); });

    // Zoomed in, the camera rises with the lift to the top of its pan.
    player.walkTo(14);
    player.hand().wheel(30);
    player.wait(1);
    const Camera& camera = player.scene().camera();
    ASSERT_GT(camera.fit.focusYMax, 0);
    player.tapWhenReady("P16");
    player.waitUntil("the lift goes up", [&] { return !player.gnome().enabled(); });
    player.wait(1.5);
    EXPECT_EQ(camera.spring.focusY, camera.fit.focusYMax);
    EXPECT_GT(camera.spring.positionY, 0.9 * camera.fit.focusYMax);
    player.waitForExit("Totemy", "Certi");
}

// A game resumed where he stands under a zone's bats (on the lift as he came down, by devil C, at the vent)
// has them answer a clap at once, as they did before the save.
TEST_F(DevilsCave, AResumedGameWakesTheBatsWhereHeStands) {
    player.goTo("Certi", "Totemy");
    player.waitForControl();
    struct Case {
        int waypoint;
        int bat;
        int slot;
    };
    for (const Case& where : {Case{16, 1, 2}, Case{8, 3, 3}, Case{12, 5, 4}}) {
        SCOPED_TRACE(where.waypoint);
        if (player.gnome().WPCurrentId() != where.waypoint)
            player.walkTo(where.waypoint);
        player.saveInto(where.slot);
        player.loadFrom(where.slot);
        player.waitForControl();
        ASSERT_EQ(player.gnome().WPCurrentId(), where.waypoint);
        EXPECT_TRUE(player.isEnabled("Netopyr" + std::to_string(where.bat)));
        clapAt(player, where.bat);
    }
}

TEST_F(DevilsCave, AfterTheBlastTheBallInTheCauldronHoldsNoMandrake) {
    player.set("Krater.odstrelen=true");
    player.set("Certi.mandgragora=true");
    walkInFromCrater(player);
    EXPECT_FALSE(states().Certi.mandgragora);
}

TEST(DevilsCaveSaves, EachResumesAndTheBallIsPushedOut) {
    const std::vector<CollectedSave> saves = savesOfTheVisit();
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

} // namespace q3::certi
