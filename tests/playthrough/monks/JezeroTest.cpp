#include "JezeroSteps.h"
#include "assets/Assets.h"
#include "game/core/Scene.h"
#include "game/core/SensorQuad.h"
#include "game/core/Sensors.h"
#include "game/core/camera/Camera.h"
#include "game/core/sound/Music.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::jezero {

namespace {

constexpr int kFramesBetweenSaves = 400;
constexpr int kDescentEnd = 13;
constexpr double kDescentSeconds = 90;
/// From the way in to the fade to the gardens, with some to spare.
constexpr double kFallSeconds = 25;

void setFightOver(Player& player) {
    for (const std::string_view assignment :
         {"Chram.drak=10", "Chram.hlavaA=2", "Chram.hlavaB=4", "Chram.hlavaC=6", "Chram.ufoPrsten=false"})
        player.set(assignment);
}

bool anyOwlPerch(const Player& player) {
    return player.isEnabled("Sova1") || player.isEnabled("Sova2") || player.isEnabled("Sova3");
}

void touchTheOwl(Player& player) {
    player.waitUntil(
        "the owl has landed", [&] { return anyOwlPerch(player); }, 120);
    for (const std::string_view perch : {"Sova1", "Sova2", "Sova3"})
        if (player.isEnabled(perch))
            return player.tap(perch);
}

/// He walks to the monk and touches him, and is his own master again once the bubble has gone.
void talkTo(Player& player, std::string_view monk, int place) {
    player.waitForControl();
    player.tapWhenReady(monk);
    player.waitUntil("the monk has begun to talk", [&] { return !player.gnome().enabled(); });
    player.waitForArrival(place);
}

void waitForFallOrExit(Player& player) {
    if (global().destination().empty())
        player.waitForExit("Zahrady", "DrakPad", kFallSeconds);
}

/// Out of the boat if he sits in it, then up to the temple, unless that is under way.
void finishTheClimb(Player& player) {
    const auto leaving = [] { return !global().destination().empty(); };
    player.waitUntil(
        "he is in control or on his way out",
        [&] { return leaving() || player.hasControl() || player.gnome().isStandingAt(kSeat); },
        kClimbSeconds);
    if (leaving())
        return;
    if (player.gnome().isStandingAt(kSeat))
        getOut(player);
    climbToTemple(player);
}

/// A resumed game that leaves the lake by itself, by boat, up the path or after the fall, is under way.
bool leaving(Player&) {
    return !global().destination().empty();
}

std::vector<CollectedSave> savesOf(const std::function<void(Player&)>& road) {
    Player player;
    player.start();
    const SaveCollector collector(player, kFramesBetweenSaves);
    road(player);
    return collector.saves();
}

class Lake : public GameTest {};

} // namespace

TEST_F(Lake, TheBoatmanTakesHimAcrossToTheAnteatersGarden) {
    arriveFromGardens(player);
    walkToBoatman(player);
    // Before the boatman has spoken the boat stays shut.
    EXPECT_FALSE(player.isEnabled("Lod"));
    askForTheBoat(player);
    board(player);
    EXPECT_TRUE(player.isEnabled("Molo"));
    sailToAnthill(player);
}

// Monk A, his mirror image and monk D's leave the stage for the lake's texture, and pictures of them take
// their places; monk D himself stays.
TEST_F(Lake, MonkAAndTheMirrorImagesAreShownThroughTheLakesTexture) {
    arriveFromGardens(player);
    const Container& stage = *player.gnome().parent();
    for (const std::string_view clip : {"MonkA", "MonkAR", "MonkDR"})
        EXPECT_FALSE(stage.childByName(clip)) << clip;
    EXPECT_TRUE(stage.childByName("MonkD"));
}

// Seated, he is drawn with the boatman through the texture, yet found where he is seen: over the boat, where
// the camera looks for him.
TEST_F(Lake, SeatedInTheBoatHeIsFoundOverIt) {
    player.set("Jezero.Mnich3Mluvil=true");
    player.set("Jezero.mnichVLodi=true");
    arriveFromGardens(player);
    board(player);
    const ISensor& boat = *global().sensors().getSensor("Lod");
    const double x = player.gnome().getPosition(*boat.parent()).x;
    EXPECT_GE(x, boat.x());
    EXPECT_LE(x, boat.x() + boat.size().x);
}

// Once the dragon has gone the monks have left the lake: by the boatman's place neither he nor his boat
// answers.
TEST_F(Lake, AfterTheDragonNoMonkNorBoatAnswers) {
    player.set("Chram.drak=10");
    player.set("Jezero.Mnich3Mluvil=true");
    arriveFromGardens(player);
    walkToBoatman(player);
    for (const std::string_view hotspot : {"Mnich3", "Lod"})
        EXPECT_FALSE(player.isEnabled(hotspot)) << hotspot;
    const Container& stage = *player.gnome().parent();
    for (const std::string_view clip : {"MonkB", "MonkD"})
        EXPECT_FALSE(stage.childByName(clip)) << clip;
}

TEST_F(Lake, BackFromTheAnteatersGardenHeGetsOutAndWalksToTheGardens) {
    player.set("Jezero.Mnich3Mluvil=true");
    player.set("Jezero.mnichVLodi=true");
    returnAndGetOut(player);
    EXPECT_TRUE(player.isEnabled("P0"));
    player.walkTo(2);
    player.tapWhenReady("P0");
    player.waitForExit("Zahrady", "Jezero");
}

TEST_F(Lake, SeatedHeMayGetOutAgainAndSailLater) {
    player.set("Jezero.Mnich3Mluvil=true");
    player.set("Jezero.mnichVLodi=true");
    arriveFromGardens(player);
    board(player);
    getOut(player);
    board(player);
    sailToAnthill(player);
}

TEST_F(Lake, ThePathLeadsUpToTheTempleAndBackDownToTheShore) {
    arriveFromGardens(player);
    startClimb(player);
    EXPECT_EQ(global().music().currentMusicName(), "Jezero/JezeroVystup");
    EXPECT_FALSE(player.isEnabled("P32"));
    player.waitForExit("Chram", "Jezero", kClimbSeconds);

    player.goTo("Jezero", "Hora");
    EXPECT_FALSE(player.scene().camera().zoomEnabled());
    player.waitForArrival(kDescentEnd, kDescentSeconds);
    EXPECT_TRUE(player.isEnabled("P32"));
    EXPECT_TRUE(player.scene().camera().zoomEnabled());
}

// After the descent's music the lake's own returns after a few seconds, after its own only after a minute.
TEST_F(Lake, ItsOwnMusicReturnsSoonAfterTheDescentsAndLaterAfterItself) {
    const auto plays = [](std::string_view name) { return global().music().currentMusicName() == name; };
    const auto lengthOf = [](std::string_view name) {
        return assets().getSoundByName(name)->length() / 1000;
    };
    player.goTo("Jezero", "Hora");
    ASSERT_TRUE(plays("Jezero/JezeroSestup"));
    player.waitUntil(
        "the descent's music has ended", [&] { return !plays("Jezero/JezeroSestup"); },
        lengthOf("Jezero/JezeroSestup") + 1);
    player.wait(5);
    EXPECT_FALSE(plays("Jezero/JezeroAmbient"));
    player.waitUntil(
        "the lake's music is back", [&] { return plays("Jezero/JezeroAmbient"); }, 2);

    player.waitUntil(
        "the lake's music has ended", [&] { return !plays("Jezero/JezeroAmbient"); },
        lengthOf("Jezero/JezeroAmbient") + 1);
    player.wait(58);
    EXPECT_FALSE(plays("Jezero/JezeroAmbient"));
    player.waitUntil(
        "the lake's music is back", [&] { return plays("Jezero/JezeroAmbient"); }, 3);
}

TEST_F(Lake, APumpkinOnItsWayGoesOnByBoatWhicheverWayHeCame) {
    for (const std::string_view tag : {"Odjezd", "Zahrady"}) {
        SCOPED_TRACE(tag);
        player.set("Jezero.dyne=true");
        player.set("Jezero.plul=true");
        player.goTo("Jezero", tag);
        if (tag != "Odjezd") {
            EXPECT_EQ(global().music().currentMusicName(), "PlanetaMnisi/ZahradyFinale");
        }
        player.waitForExit("Mravenecnik", "Jezero");
    }
}

TEST_F(Lake, TheDragonFallsIntoTheLakeAndTheEndingGoesOnInTheGardens) {
    setFightOver(player);
    // A pumpkin trip still pending does not turn the fall into a boat ride.
    player.set("Jezero.dyne=true");
    player.goTo("Jezero", "Robot");
    EXPECT_TRUE(states().Jezero.DrakPad);
    EXPECT_EQ(global().music().currentMusicName(), "Jezero/PrstenecA");
    EXPECT_FALSE(player.isEnabled("Mnich3"));
    player.waitForExit("Zahrady", "DrakPad", kFallSeconds);
}

TEST_F(Lake, AnyWayInWhileTheDragonFallsPlaysTheFallAgain) {
    setFightOver(player);
    player.set("Jezero.DrakPad=true");
    player.goTo("Jezero", "Zahrady");
    player.waitForExit("Zahrady", "DrakPad", kFallSeconds);
}

TEST_F(Lake, TheThirdTouchOfTheOwlEarnsItsBadgeOverAllVisits) {
    arriveFromGardens(player);
    for (int touch = 1; touch <= 3; ++touch) {
        EXPECT_FALSE(player.hasAchievement("Sova"));
        touchTheOwl(player);
        EXPECT_EQ(states().Jezero.sova, touch);
        if (touch == 2)
            arriveFromGardens(player);
    }
    player.waitUntil("the badge is granted", [&] { return player.hasAchievement("Sova"); });
}

TEST_F(Lake, MonksBAndDTalkToHimInTurn) {
    arriveFromGardens(player);
    player.walkTo(7);
    talkTo(player, "Mnich1", 7);
    player.walkTo(12);
    talkTo(player, "Mnich2", 12);
}

// His bubble bursts before his talk's clip is over, and the monk may be touched again at once.
TEST_F(Lake, AMonkTouchedAgainAsSoonAsHisBubbleBurstsTalksAgain) {
    arriveFromGardens(player);
    for (const auto& [monk, place] : {std::pair{"Mnich1", 7}, std::pair{"Mnich2", 12}}) {
        SCOPED_TRACE(monk);
        player.walkTo(place);
        talkTo(player, monk, place);
        talkTo(player, monk, place);
        player.waitForControl();
    }
}

TEST(LakeSaves, EachSaveOnTheWayAcrossResumesAndTheBoatStillSails) {
    const std::vector<CollectedSave> saves = savesOf([](Player& player) {
        arriveFromGardens(player);
        askForTheBoat(player);
        board(player);
        sailToAnthill(player);
    });
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, sailToAnthill, leaving);
}

TEST(LakeSaves, EachSaveOnTheWayBackAndUpResumesAndTheTempleIsReached) {
    const std::vector<CollectedSave> saves = savesOf([](Player& player) {
        player.set("Jezero.Mnich3Mluvil=true");
        player.set("Jezero.mnichVLodi=true");
        returnAndGetOut(player);
        climbToTemple(player);
    });
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheClimb, leaving);
}

TEST(LakeSaves, ASaveDuringTheFallPlaysTheFallAgain) {
    const std::vector<CollectedSave> saves = savesOf([](Player& player) {
        setFightOver(player);
        player.goTo("Jezero", "Robot");
        player.waitForExit("Zahrady", "DrakPad", kFallSeconds);
    });
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, waitForFallOrExit, leaving);
}

} // namespace q3::jezero
