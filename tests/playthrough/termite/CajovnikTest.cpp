/*
 * Plays the tea maker's tent through the shared steps, from the cooking of the mandragora to the
 * cup, the fruit and the way out, and then its side attractions: cicadas, pipe, tea, parrots and
 * frogs. Clips are checked by their frame numbers, while progress is read from the global state,
 * which tests also write before goTo to begin further along. The main road is recorded as saves
 * too, and the state's flags decide which steps each resumed game still has to do.
 */
#include "CajovnikSteps.h"
#include "assets/animation/TextureAnim.h"
#include "game/core/Scene.h"
#include "game/core/camera/Camera.h"
#include "game/core/sound/Music.h"
#include "game/gui/Inventory.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::cajovnik {

namespace {

constexpr int kFramesBetweenSaves = 500;

class TeaMakersTent : public GameTest {
protected:
    // The mandragora is in his bag before the scene is entered, and waypoint 6 is where he comes
    // to a stop when he arrives from the meadow.
    void enterWithMandragora() {
        player.addItem(Items::mandragora);
        player.goTo("Cajovnik", "Louka");
        player.waitForArrival(6);
    }

    void setAllCicadasSinging() {
        for (const std::string_view cicada : {"Cikada1", "Cikada2", "Cikada3"})
            player.tapWhenReady(cicada);
    }

    /// From below the cicadas, all three singing, he listens until their finale begins.
    void listenToTheFinale() {
        player.drop(Items::fletna, "Cikady");
        player.waitUntil("he listens", [&] { return player.gnome().isListeningOnFlute(); });
        // isDancePerefered serves as the sign that the finale has begun. Listening is awaited
        // first, so a failure shows which of the two stages was not reached.
        player.waitUntil(
            "the finale begins", [&] { return player.gnome().isDancePerefered; }, 30);
    }
};

/// The tent's main road: from the meadow with the mandragora, back to it with the cup and fruit B.
void visitTheTent(Player& player) {
    player.addItem(Items::mandragora);
    player.goTo("Cajovnik", "Louka");
    // The order matters: the flute calls the spirit from a kettle that is already boiling, and the
    // spirit's visit is what yields the cup.
    giveMandragora(player);
    callKettleSpirit(player);
    winFruitB(player);
    leaveForMeadow(player);
}

std::vector<CollectedSave> savesOfTheVisit() {
    Player player;
    player.start();
    const SaveCollector collector(player, kFramesBetweenSaves);
    visitTheTent(player);
    return collector.saves();
}

/// Whatever a save has him doing, he goes on with the cup and the fruit to the meadow.
void finishTheVisit(Player& player) {
    if (!global().destination().empty())
        return player.waitForLevel("Louka");
    // This is a reference to the live state, so each condition below sees what the step before it
    // has changed.
    const StatesCajovnik& tent = states().Cajovnik;
    if (!tent.vari)
        giveMandragora(player);
    if (!tent.salekVzal)
        callKettleSpirit(player);
    // The item is asked for rather than utrzeny, because a save can fall between tearing the fruit
    // off and picking it up. In that case winFruitB skips the parrots and goes straight to the
    // fruit on the ground.
    if (!player.hasItem(Items::plodB))
        winFruitB(player);
    leaveForMeadow(player);
}

} // namespace

TEST_F(TeaMakersTent, TheMandragoraCooksTheSpiritComesAndTheCupAndFruitBGoToTheMeadow) {
    enterWithMandragora();
    giveMandragora(player);
    EXPECT_FALSE(player.hasItem(Items::mandragora));
    // Cooking opens the flute's spot at the kettle, where the next step drops the flute.
    EXPECT_TRUE(player.scene().ripples().getKruh("Konvice"));

    callKettleSpirit(player);
    const StatesCajovnik& tent = states().Cajovnik;
    EXPECT_TRUE(tent.slyselDucha);
    EXPECT_TRUE(tent.salekVzal);
    EXPECT_TRUE(player.hasItem(Items::mandragora));
    EXPECT_FALSE(global().guiInventory()->isHidden());

    // A second summoning gives no second cup.
    player.drop(Items::fletna, "Konvice");
    player.waitUntil("he plays at once", [&] { return player.gnome().isPlayingOnFlute(); });
    // No new item marks the end of this visit, so being seated with control regained stands for
    // it.
    player.waitUntil(
        "the spirit has been and gone", [&] { return seated(player) && player.hasControl(); }, 60);
    EXPECT_EQ(std::ranges::count(states().items, Items::salek), 1);

    winFruitB(player);
    EXPECT_TRUE(tent.utrzeny);
    EXPECT_FALSE(tent.plodZem);
    leaveForMeadow(player);
}

TEST(TeaMakersTentSaves, EachResumesAndTheVisitGoesOn) {
    const std::vector<CollectedSave> saves = savesOfTheVisit();
    // An empty list would make the loop pass without resuming anything.
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

TEST_F(TeaMakersTent, TheCicadasListenedToTogetherPlayTheirFinale) {
    player.goTo("Cajovnik", "Jungle");
    player.waitForArrival(16);
    player.walkTo(0);
    // Without a song there is nothing to listen to.
    EXPECT_FALSE(player.scene().ripples().getKruh("Cikady"));
    setAllCicadasSinging();
    player.waitUntil("the flute spot is offered", [&] { return player.scene().ripples().getKruh("Cikady"); });
    listenToTheFinale();
    // The cicadas cannot be touched during their finale; their hotspots come back after the song,
    // with the clips at frame 1 again.
    EXPECT_FALSE(player.isEnabled("Cikada1"));
    player.waitUntil(
        "they have sung", [&] { return player.hasAchievement("Cikady"); }, 45);
    player.waitForHotspot("Cikada1", 10);
    for (const std::string_view clip : {"Cikada1Vse", "Cikada2Vse", "Cikada3Vse"})
        EXPECT_EQ(frameOf(player, clip), 1) << clip;
    leaveForJungle(player);
}

TEST_F(TeaMakersTent, SittingDownDuringTheFinaleEndsItWithTheAchievement) {
    player.goTo("Cajovnik", "Jungle");
    player.walkTo(8);
    setAllCicadasSinging();
    listenToTheFinale();
    player.waitForControl();
    player.tapWhenReady("Cajovnik");
    player.waitUntil("he is on the seat", [&] { return player.gnome().positionId() == kSeat; });
    // The achievement is already there when he reaches the seat, without waiting for the song to
    // run its course.
    EXPECT_TRUE(player.hasAchievement("Cikady"));
    player.wait(7);
    for (const std::string_view clip : {"Cikada1Vse", "Cikada2Vse", "Cikada3Vse"})
        EXPECT_EQ(frameOf(player, clip), 1) << clip;
    // The finale is over by now; it is the seat that keeps the cicadas out of reach, as stepping
    // off it shows.
    EXPECT_FALSE(player.isEnabled("Cikada1"));
    stepOffSeat(player);
    EXPECT_TRUE(player.isEnabled("Cikada1"));
}

TEST_F(TeaMakersTent, AtTheLowerSpotHeListensUpToTheCicadasOnceHeHasLookedUp) {
    player.goTo("Cajovnik", "Jungle");
    player.walkTo(8);
    player.tapWhenReady("Cikada1");
    player.waitUntil("the flute spot is offered", [&] { return player.scene().ripples().getKruh("Cikady"); });
    // The flute goes onto his own waypoint's spot, not onto the cicadas', and he must still listen
    // to them.
    player.drop(Items::fletna, "P8");
    player.waitUntil("he listens", [&] { return player.gnome().isListeningOnFlute(); });
    // The loop that a frame of his sheet belongs to.
    const auto loopOf = [&] {
        // The last label that starts at or before the current frame wins, which relies on
        // labelNames following the order of the sheet. With labels at frames 1, 20 and 45, frame
        // 30 belongs to the second. A frame before the first label gives an empty name.
        const Ref<TextureAnim> sheet = player.gnome().instance();
        std::string_view loop;
        for (const std::string_view label : sheet->labelNames())
            if (sheet->frameOfLabel(label) <= sheet->currentFrame())
                loop = label;
        return std::string(loop);
    };
    bool lookedUp = false;
    int levelAfterwards = 0;
    // Each of the 1800 frames is looked at, since a short fall back to the level loop could slip
    // between wider samples.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        player.waitFrames(1);
        const std::string loop = loopOf();
        lookedUp = lookedUp || loop == "NaslouchaNahoru";
        // Listening level is allowed until he has first looked up; only a return to it afterwards
        // is counted.
        if (lookedUp && loop == "Nasloucha")
            ++levelAfterwards;
    }
    EXPECT_TRUE(lookedUp);
    EXPECT_EQ(levelAfterwards, 0);
    EXPECT_TRUE(player.gnome().isListeningOnFlute());
}

TEST_F(TeaMakersTent, ThePipeIsHisOnlyWhileTheTeaMakerWipesTheTent) {
    player.goTo("Cajovnik", "Louka");
    sitDown(player);
    // Caught at the pipe, he only starts.
    player.tapWhenReady("Dymka");
    player.waitForControl();
    EXPECT_FALSE(player.hasAchievement("Kour"));

    // The second parrot's dropping sends the tea maker off to wipe the tent.
    player.tapWhenReady("Papouch2");
    player.waitUntil(
        "the tea maker goes to wipe", [&] { return frameOf(player, "CajovnikVse") == 1; }, 30);
    // The tap that only startled him before now earns the achievement, because the tea maker is
    // away.
    player.tapWhenReady("Dymka");
    player.waitUntil(
        "he blows smoke", [&] { return player.hasAchievement("Kour"); }, 10);
    player.waitForControl();
    leaveForJungle(player);
}

TEST_F(TeaMakersTent, TeaAndATalkGiveTheSeatedGnomeBack) {
    player.goTo("Cajovnik", "Louka");
    sitDown(player);
    player.tap("Konvice");
    // Control is taken from the gnome by the tap itself, before any frame passes.
    EXPECT_FALSE(player.gnome().enabled());
    player.waitUntil(
        "he drinks", [&] { return frameOf(player, "Q3CajVse") == 11; }, 20);
    // The kettle's hotspot coming back marks the end of the drinking, so control is awaited only
    // after it.
    player.waitForHotspot("Konvice", 30);
    player.waitForControl();
    EXPECT_EQ(global().music().currentMusicName(), "PlanetaTermiti/HuOutro");

    player.tap("Cajovnik");
    player.waitUntil(
        "he talks", [&] { return frameOf(player, "CajovnikVse") == 9; }, 20);
    player.waitForHotspot("Cajovnik", 30);
    player.waitForControl();
    // seated() wants his position and the seated clip beyond frame 1, so this also shows that the
    // clip has taken over again after the talk.
    EXPECT_TRUE(seated(player));
}

TEST_F(TeaMakersTent, ASeatedGnomeStandsUpBeforeHeWalks) {
    player.goTo("Cajovnik", "Louka");
    sitDown(player);
    // On the seat zooming is off and the fruit is out of reach; both must be undone once he has
    // stood up and walked.
    EXPECT_FALSE(player.scene().camera().zoomEnabled());
    EXPECT_FALSE(player.isEnabled("Plod"));
    player.tap("P4");
    player.waitUntil(
        "he stands up", [&] { return frameOf(player, "Q3CajVse") == 8; }, 2);
    player.waitForArrival(4);
    EXPECT_TRUE(player.scene().camera().zoomEnabled());
    EXPECT_TRUE(player.isEnabled("Plod"));
    EXPECT_TRUE(player.isEnabled("Cikada1"));
    EXPECT_FALSE(player.gnome().noIdle);
}

/// Reaching for the pipe hides him behind his seated clip; whatever cuts that short, he stands up seen.
TEST_F(TeaMakersTent, StandingUpFromALookCutShortAtThePipeShowsHimAgain) {
    player.set("Cajovnik.vari=true");
    player.set("Cajovnik.salekVzal=true");
    player.addItem(Items::mandragora);
    player.goTo("Cajovnik", "Louka");
    sitDown(player);
    // Nothing is awaited after this tap, so that the drop below falls into the middle of his reach
    // for the pipe.
    player.tapWhenReady("Dymka");
    // The cup is back, so the mandragora offered again only makes him look back and shake his head.
    player.drop(Items::mandragora, "P3");
    // Frame 5 proves that the look has cut in; without it the rest would test an ordinary standing
    // up, so the test stops here.
    ASSERT_EQ(frameOf(player, "Q3CajVse"), 5);
    player.tap("P4");
    player.waitUntil(
        "he stands up", [&] { return frameOf(player, "Q3CajVse") == 8; }, 2);
    player.waitForArrival(4);
    EXPECT_TRUE(player.gnome().visible());
}

TEST_F(TeaMakersTent, TheFluteAtTheKettleTakesHimToTheSeatWhateverIsTappedOnTheWay) {
    // Facing the seat, and facing away from it so that he turns first.
    for (const std::vector<int>& walks : {std::vector<int>{}, std::vector<int>{3, 4}}) {
        SCOPED_TRACE(walks.size());
        player.set("Cajovnik.vari=true");
        player.goTo("Cajovnik", "Louka");
        player.waitForArrival(6);
        // The empty list leaves him at waypoint 6, while 3 and then 4 change the way he faces.
        for (const int waypoint : walks)
            player.walkTo(waypoint);
        player.waitForControl();
        player.drop(Items::fletna, "Konvice");
        // He gets a moment to set off, so that the tap on P6 comes while he is on his way and must
        // not divert him.
        player.wait(0.3);
        player.tap("P6");
        player.waitUntil(
            "he takes up the flute at the kettle",
            [&] { return player.gnome().isListeningOnFlute() || player.gnome().isPlayingOnFlute(); }, 20);
        EXPECT_EQ(player.gnome().WPCurrentId(), kSeat);
    }
}

TEST_F(TeaMakersTent, AGameSavedOnTheSeatGivesTheCupBackOnlyUntilItFreedTheVessel) {
    for (const bool freed : {false, true}) {
        SCOPED_TRACE(freed);
        // The first round gives him the cup; left in the bag, it would make the second round fail,
        // which expects none.
        global().guiInventory()->removeAll();
        player.set("Cajovnik.vari=true");
        player.set("Cajovnik.salekVzal=true");
        player.set(freed ? "Louka.volnyUfo=true" : "Louka.volnyUfo=false");
        resumeAt("Cajovnik", kSeat);
        player.waitForControl();
        EXPECT_TRUE(seated(player));
        EXPECT_EQ(player.hasItem(Items::salek), !freed);
        EXPECT_FALSE(player.isEnabled("Cikady"));
    }
}

TEST_F(TeaMakersTent, TheFruitGrowsAgainOnlyWhenNoneIsLeft) {
    // The meadow field is a whole assignment handed to set, and an empty item means that nothing
    // is added to the bag.
    struct Case {
        std::string_view item;
        std::string_view meadow;
        bool hangs;
    };
    // The fruit hangs again with an empty bag and AB at the flower. It stays away while he carries
    // plodBC, or while B alone is at the flower.
    const Case cases[] = {
        {"", "Louka.kytka2t=AB", true},
        {Items::plodBC, "Louka.kytka2t=", false},
        {"", "Louka.kytka2t=B", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.meadow);
        global().guiInventory()->removeAll();
        // This is set anew for each row, because a fruit that grows again clears the flag.
        player.set("Cajovnik.utrzeny=true");
        player.set(row.meadow);
        if (!row.item.empty())
            player.addItem(row.item);
        player.goTo("Cajovnik", "Louka");
        EXPECT_EQ(player.isEnabled("Plod"), row.hangs);
        EXPECT_EQ(states().Cajovnik.utrzeny, !row.hangs);
    }
}

TEST_F(TeaMakersTent, TheLastFrogUpCallsAnotherOne) {
    player.goTo("Cajovnik", "Louka");
    // Sending frogs 1 and 2 down leaves frog 3 as the last one up.
    player.tapWhenReady("Zaba1");
    player.tapWhenReady("Zaba2");
    EXPECT_FALSE(player.isEnabled("Zaba1"));
    player.wait(2);
    player.tapWhenReady("Zaba3");
    // Frog 3 was the last one up: frog 2 comes up for it at once.
    EXPECT_TRUE(player.isEnabled("Zaba2"));
    EXPECT_FALSE(player.isEnabled("Zaba3"));
}

} // namespace q3::cajovnik
