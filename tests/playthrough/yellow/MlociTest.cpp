/*
 * Drives the pond level by touch and checks both the saved fields in states().Mloci and the
 * objects on screen. finish, rideBothWays and solvePond string together the steps from
 * MlociSteps.h, and the fixture tests mostly start further on by setting fields by name. Those
 * fields, and the gnome's saved place, have to be set before goTo, because the level is entered
 * with them. The last test plays solvePond once under a SaveCollector, then resumes every
 * collected save with finish.
 */
#include "MlociSteps.h"
#include "assets/Assets.h"
#include "assets/blocks/MatrixTrack.h"
#include "assets/blocks/Strands.h"
#include "assets/timeline/TimelineMovie.h"
#include "drive/Sight.h"
#include "game/gnome/Skritek.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/MatrixTrackPlayer.h"
#include "scenes/kit/ScriptedScene.h"
#include "scenes/yellow/mloci/Layout.h"
#include "scenes/yellow/mloci/VrbakKyvani.h"
#include "state/Items.h"
#include "state/States.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::mloci {

namespace {

class Newts : public GameTest {};

/// Plays on from a save of this level to the way out, whatever is left to do.
void finish(Player& player) {
    // A reference to the live record, so the conditions below see what earlier steps changed:
    // after rideDown sets sceneMloci, the block for the pond runs in the same call.
    const StatesMloci& record = states().Mloci;
    // A save may lie in the middle of a ride. That ride is brought to its end first, as the
    // choices below assume a gnome who is out of the car.
    if (leverInReach(player))
        pumpToTheTop(player);
    // With the glue already taken there is nothing left to fetch below, so a save at the station
    // goes straight to the way out.
    if (!record.sceneMloci && !record.vzalLepidlo)
        rideDown(player);
    if (record.sceneMloci) {
        if (!record.slyselDucha)
            callWillowSpirit(player);
        // One flag covers these three steps, so a save from the middle of the song starts again
        // with waking the newts.
        if (!record.cepickaPryc) {
            wakeNewts(player);
            setChord(player);
            waitForTheDanceToEnd(player);
        }
        if (!record.mladyVrbak)
            dropSeed(player);
        if (!record.vzalLepidlo)
            takeGlue(player);
        rideUp(player);
    }
    // The bird is left out: it comes up for the gnome only now and then.
    leaveForBeetle(player);
}

// In the car the lever is what the player works, so having it in reach counts as control even
// where hasControl() does not say so.
bool inControl(Player& player) {
    return player.hasControl() || leverInReach(player);
}

} // namespace

/// Down by car, up again by the lever, and off to the beetle.
void rideBothWays(Player& player) {
    player.goTo("Mloci", "Psychobrouk");
    player.waitForArrival(17);
    rideDown(player);
    EXPECT_TRUE(states().Mloci.sceneMloci);
    rideUp(player);
    EXPECT_FALSE(states().Mloci.sceneMloci);
    // -1 stands for no walking target. A target left over from the ride would be stored in the
    // next save.
    EXPECT_EQ(states().skretToId, -1);
    leaveForBeetle(player);
}

TEST_F(Newts, TheCableCarJoinsTheStationAndThePondBothWays) {
    rideBothWays(player);
}

/// From the beetle: down, the spirit, the chord, the seed and the glue, up again, the bird, and back.
void solvePond(Player& player) {
    player.goTo("Mloci", "Psychobrouk");
    player.waitForArrival(17);
    rideDown(player);
    callWillowSpirit(player);
    wakeNewts(player);
    setChord(player);
    waitForTheDanceToEnd(player);
    dropSeed(player);
    takeGlue(player);
    rideUp(player);
    // This step belongs to the full road alone; finish() does without it.
    callBird(player);
    leaveForBeetle(player);
}

TEST_F(Newts, TheChordTheSeedAndTheGlueAreWonByTouches) {
    solvePond(player);
    const StatesMloci& record = states().Mloci;
    EXPECT_TRUE(record.cepickaPryc);
    EXPECT_TRUE(record.vzalLepidlo);
    // The seed's falling is a passing state and has to be cleared by the time the road is done.
    EXPECT_FALSE(record.seminkoPada);
    EXPECT_EQ(record.mlok1 + record.mlok2 + record.mlok3, 0);
    EXPECT_TRUE(player.hasItem(Items::lepidlo));
}

TEST_F(Newts, AClipThatSendsTheGnomeOutOfTheCarTakesTheLeverAwayAndLetsHimBoardAgain) {
    player.set("Mloci.sceneMloci=true");
    player.goTo("Mloci");
    // The clip is sent in twice: in the first pass as soon as the lever is in reach, in the second
    // after the car's own hotspot is on as well.
    for (const bool ready : {false, true}) {
        player.walkTo(kBesideCar);
        player.tapWhenReady("Lanovka");
        // The gnome is hidden while he rides, so his vanishing is the sign that he has boarded.
        player.waitUntil("he sits in the car", [&] { return !player.gnome().visible(); });
        player.waitUntil("the lever is in reach", [&] { return leverInReach(player); });
        if (ready)
            player.waitForHotspot("Lanovka");

        auto& scene = dynamic_cast<ScriptedScene&>(player.scene());
        // The clip is put on the gnome's layer by hand, in the middle of a ride. The Ref keeps it
        // alive after it leaves the layer, so that its missing parent can be checked below.
        const Ref<TimelineMovie> sender(&addMovie(*scene.animSkretLayer(), "VystupZLanovky"));
        player.waitUntil("he is out of the car", [&] { return player.gnome().visible(); });
        EXPECT_FALSE(sender->parent()) << "the clip that sent him out is gone";
        player.waitForArrival(kBesideCar);
        player.waitForControl();
        // The lever is shown and hidden through its container, hence the look at the parent. The
        // message tells which of the two passes failed.
        EXPECT_FALSE(player.object("DetailPaka").parent()->visible()) << ready;
    }
    // Nothing is left of those rides: he boards and rides up as ever.
    rideUp(player);
    EXPECT_FALSE(states().Mloci.sceneMloci);
}

TEST_F(Newts, TheFluteLetGoOnTheOldWillowFromAfarSendsTheGnomeToListen) {
    player.set("Mloci.sceneMloci=true");
    player.goTo("Mloci");
    player.walkTo(10);
    player.drop(Items::fletna, "VrbakHlava");
    player.waitUntil(
        "he listens by the willow", [] { return states().Mloci.slyselDucha; }, 20);
    // He was at waypoint 10 when the flute was let go, so he has walked here on his own.
    EXPECT_EQ(player.gnome().WPCurrentId(), kOldWillowSpot);
}

TEST_F(Newts, ANewtWokenAgainIntoTheSongThatGoesOnCanBeTouched) {
    player.set("Mloci.sceneMloci=true");
    player.goTo("Mloci");
    wakeNewts(player);
    // Getting out of the car before the first push makes the singing newts touchable.
    player.walkTo(kBesideCar);
    // The first tap on the car boards it and the second gets him out again, with no stroke of the
    // lever between them.
    player.tapWhenReady("Lanovka");
    player.waitUntil("he sits in the car", [&] { return !player.gnome().visible(); });
    player.waitForHotspot("Lanovka");
    player.tap("Lanovka");
    player.waitForArrival(kBesideCar);
    player.waitForControl();

    player.tapWhenReady("MlokTenor");
    player.waitUntil(
        "the tenor sleeps", [] { return findObject("TenorSpi") != nullptr; }, 10);
    player.tapWhenReady("MlokTenor");
    // This pause and the check after it matter: if the hotspot had not gone off during the waking,
    // the wait below would succeed at once and prove nothing.
    player.wait(0.5);
    ASSERT_FALSE(player.isEnabled("MlokTenor")) << "he wakes";
    // Awake, he rejoins the song that plays on, and stays touchable.
    player.waitForHotspot("MlokTenor", 5);
}

TEST_F(Newts, TheYoungWillowsCapKeepsItsPlaceUntilItChangesHinge) {
    player.set("Mloci.sceneMloci=true");
    player.goTo("Mloci");
    // The test builds its own body and sets the frames itself, so the result does not hang on
    // where a running animation happens to be.
    VrbakMladyKyvani body;
    const Container& head = body.head();
    // The cap is taken to be the head's last child; a child added after it would be picked up
    // instead.
    DisplayObject& cap = *head.childAt(head.numChildren() - 1);
    // The shift of 3 marks the cap. If each frame placed it anew, the mark would be gone at frame
    // 364.
    const double placed = cap.x() + 3;
    cap.setX(placed);
    body.setCurrentFrame(364);
    EXPECT_EQ(cap.x(), placed) << "on its first hinge still";
    body.setCurrentFrame(359);
    EXPECT_EQ(cap.x(), 7.65);
    EXPECT_EQ(cap.pivot().x, 17.8);
    // Position and pivot move together between the hinges: x goes from 7.65 to -8.3 and the pivot
    // from 17.8 to 1.85, both by 15.95, so an unturned, unscaled cap does not jump.
    body.setCurrentFrame(361);
    EXPECT_EQ(cap.x(), -8.3);
    EXPECT_EQ(cap.pivot().x, 1.85);
}

TEST_F(Newts, TheSeedFallsAndTheYoungWillowGrowsBehindTheMist) {
    player.set("Mloci.sceneMloci=true");
    // With this set, the chord is already behind him and bending the willow is enough to bring the
    // seed down.
    player.set("Mloci.cepickaPryc=true");
    player.goTo("Mloci");
    bendOldWillowDown(player);
    for (const std::string_view clip : {"SeminkoDoVody", "VrbakMladyRust"}) {
        player.waitUntil(
            clip, [&] { return findObject(clip) != nullptr; }, 20);
        const DisplayObject& placed = *findObject(clip);
        const Container& middle = *placed.parent();
        // Children are drawn in order, so a lower index lies behind. The comparison needs the clip
        // and the mist to share one parent.
        EXPECT_LT(middle.childIndex(placed), middle.childIndex(player.object("Mlha"))) << clip;
    }
}

TEST_F(Newts, ASeedSavedFallingHasLandedAndTheOldWillowSpringsBackUpright) {
    // Together these fields describe a save made in mid-fall; entering the level has to settle
    // seminkoPada.
    for (const std::string_view field :
         {"sceneMloci", "cepickaPryc", "seminkoVypadlo", "mladyVrbak", "seminkoPada"})
        player.set(fmt::format("Mloci.{}=true", field));
    player.goTo("Mloci");
    EXPECT_FALSE(states().Mloci.seminkoPada);
    bendOldWillowDown(player);
    const auto& body = dynamic_cast<const MatrixTrackPlayer&>(bodyOf(player, "VrbakHlava"));
    // Anything less than three frames from upright will do, so the springing body need not be
    // caught on the exact frame.
    player.waitUntil(
        "the old willow stands upright",
        [&] { return std::abs(body.shownFrame() - VrbakKyvani::kUpright) < 3; }, 10);
}

TEST_F(Newts, OutAtTheTopTheLeverTakesNoTouch) {
    player.set("Mloci.sceneMloci=true");
    player.goTo("Mloci");
    rideUp(player);
    const DisplayObject& lever = player.object("DetailPaka");
    EXPECT_FALSE(touches(pointAt(lever, {0.5, 0.5}), lever)) << "a lever gone from sight still takes touches";
}

TEST_F(Newts, ACarThatAPushBringsToTheTopShortOfTheRidesEndIsLetGoAsTheFingerLifts) {
    player.set("Mloci.sceneMloci=false");
    // A push forwards the clip to the frame 88 on, which shows the one before it: one push from here ends on
    // the first frame that counts as the top, and the finger is lifted after it.
    player.set(fmt::format("Mloci.jizdaFrame={}", 919 - 87));
    // Together with sceneMloci=false and a stored frame, this opens the level in the middle of a
    // ride up.
    saveGnomeAt(kInCar);
    player.goTo("Mloci");
    player.waitUntil("the lever is in reach", [&] { return leverInReach(player); });
    player.wait(1.5);
    const Point middle = player.reach(player.object("DetailPaka"));
    player.hand().press(middle);
    // The ride starts at 919 - 87 = 832, so one push forwards it to 920 and frame 919 is shown.
    // The finger stays down from the press above until the release near the end.
    strokeLever(player, middle);
    player.wait(2);
    // Up there the car goes no further, but two more strokes still turn the wheel.
    const DisplayObject& wheel = player.object("JizdaKolecko");
    const double before = wheel.rotation();
    const Point low = middle + Point{-160, 0};
    const Point high = middle + Point{160, 0};
    // Both strokes keep one pace: 160 units in 12, then 320 in 24.
    player.hand().glide(middle, low, 12);
    player.hand().glide(low, high, 24);
    player.wait(0.5);
    EXPECT_GT(std::abs(wheel.rotation() - before), 0.1) << "the wheel turns with a push at the top";
    player.hand().glide(high, middle, 12);
    // The finger is still down during this wait; he is let out after the release that follows.
    player.wait(2);
    player.hand().release(middle);
    player.waitForArrival(kStationCar);
    player.waitForControl();
}

TEST_F(Newts, ARideSavedAtTheTopLetsTheGnomeOutAndOneSavedUnderWayGoesOnByTheLever) {
    player.set("Mloci.sceneMloci=true");
    player.goTo("Mloci");
    const int last = assets().getMovie("LanovkaNahoruPakovani2")->totalFrames();
    // The ride's exact end, a stored frame far beyond the clip's length, and the middle of the
    // ride.
    for (const int frame : {last, last * 5, last / 2}) {
        player.set("Mloci.sceneMloci=false");
        player.set(fmt::format("Mloci.jizdaFrame={}", frame));
        saveGnomeAt(kInCar);
        player.goTo("Mloci");
        if (frame < last) {
            player.waitUntil("the lever is in reach", [&] { return leverInReach(player); });
            pumpToTheTop(player);
        }
        player.waitForArrival(17);
        player.waitForControl();
        EXPECT_FALSE(leverInReach(player)) << frame;
        // This holds for the stored value of last * 5 too, which must not survive the arrival.
        EXPECT_EQ(states().Mloci.jizdaFrame, last) << "the arrival stores the ride's last frame";
    }
}

TEST_F(Newts, TheLevelsDataHoldsWholeRequestsOfSongAndTheWillowsRecordings) {
    player.set("Mloci.sceneMloci=true");
    player.goTo("Mloci");
    int stems = 0;
    // Ids count from 0, so the first voice runs from WolfgangZpev0 to WolfgangZpev12, and 13 + 12
    // + 12 gives the 37 expected below.
    for (const auto& [voice, ids] :
         {std::pair{"WolfgangZpev", 13}, {"LeonardoZpev", 12}, {"BaltazarZpev", 12}})
        for (int id = 0; id < ids; ++id) {
            const std::string key = fmt::format("Mloci/{}{}", voice, id);
            const Ref<TimelineMemoryBlock> block = assets().getSoundRAWMemory(key);
            // A missing block has to stop the test here, because its bytes are read next. One
            // request is 2646 samples of 2 bytes, or 5292 bytes.
            ASSERT_TRUE(block) << key;
            // Mono 16-bit samples, a whole number of requests.
            EXPECT_EQ(block->bytes().size() % (2 * 2646), 0U) << key;
            ++stems;
        }
    EXPECT_EQ(stems, 37);
    EXPECT_EQ(Strands::load("Mloci/Vrbak", 10).strands().size(), 10U);
    EXPECT_EQ(Strands::load("Mloci/VrbakMlady", 8).strands().size(), 8U);
    EXPECT_EQ(MatrixTrack::load("Mloci/VrbakKyvani", 4).frameCount(), 500);
    EXPECT_EQ(MatrixTrack::load("Mloci/VrbakMladyKyvani", 12).frameCount(), 730);
}

TEST(NewtsSaves, TheLevelCanBeFinishedFromEachOfItsSaves) {
    std::vector<CollectedSave> saves;
    {
        // The inner scope ends this player and its collector before checkResume goes to work; the
        // saves are kept outside it.
        Player player;
        player.start();
        // Created before the road is played, since it gathers saves while the player goes on, 600
        // frames apart.
        const SaveCollector collector(player, 600);
        solvePond(player);
        saves = collector.saves();
    }
    for (const CollectedSave& save : saves)
        checkResume(save, finish, inControl);
    fmt::print("{} saves in all\n", saves.size());
}

} // namespace q3::mloci
