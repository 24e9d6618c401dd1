/*
 * Drives the termite mound with a scripted hand and checks what opens, shuts and plays there. One
 * crossing serves twice: it runs as a test of the paths, and it is run again to gather saves, from
 * each of which a visit is then finished. The other tests each come in by one tagged way, wait
 * until he has arrived or can be controlled, and only then touch anything. Paths are judged by
 * which numbered waypoints are enabled. Ladder work goes through the shared steps, which return
 * once the other path is open.
 */
#include "TermitiSteps.h"
#include "engine/Engine.h"
#include "game/core/camera/Camera.h"
#include "game/core/sound/Music.h"
#include "game/core/sound/Sounds.h"
#include "game/gnome/Skritek.h"
#include "state/Directions.h"
#include "support/GameTest.h"
#include "support/ResumeAnywhere.h"

namespace q3::termiti {

namespace {

constexpr int kFramesBetweenSaves = 400;

class Mound : public GameTest {
protected:
    // Both ends count: anyOn(0, 9) asks for P0 up to P9 and stops at the first that is enabled.
    [[nodiscard]] bool anyOn(int first, int last) const {
        for (int waypoint = first; waypoint <= last; ++waypoint)
            if (player.isEnabled(fmt::format("P{}", waypoint)))
                return true;
        return false;
    }
};

/// In from the stump's back track, down the ladder and out by the hole track; back in by the hole track, up
/// the ladder and out by the back track; in by the front track, into the chute, and out of it to the front.
void crossTheMound(Player& player) {
    player.goTo("Termiti", "PahylPozadi");
    climbDown(player);
    player.tapWhenReady("P0");
    player.waitForExit("Pahyl", "TermitiPozadiDira");

    player.goTo("Termiti", "PahylPozadiDira");
    climbUp(player);
    player.tapWhenReady("P10");
    player.waitForExit("Pahyl", "TermitiPozadi");

    player.goTo("Termiti", "PahylPopredi");
    // From the arrival point P19 is still shut; it opens as he goes further in, so he has to walk
    // before the tap.
    player.walkTo(22);
    player.tapWhenReady("P19");
    player.waitForExit("Skluzavka", "Termiti");

    player.goTo("Termiti", "Skluzavka");
    player.tapWhenReady("P24");
    player.waitForExit("Pahyl", "TermitiPopredi");
}

std::vector<CollectedSave> savesOfTheCrossing() {
    Player player;
    player.start();
    // The collector has to exist before the crossing starts. Being declared after the player it
    // refers to, it is destroyed before it, and the result is built before either goes.
    const SaveCollector collector(player, kFramesBetweenSaves);
    crossTheMound(player);
    return collector.saves();
}

/// Wherever a save has him, he can leave the mound by one of its ways out.
void finishTheVisit(Player& player) {
    // A save can catch him when he is already leaving. No way out needs a tap then; it is enough
    // that the destination empties.
    if (!global().destination().empty())
        return player.waitUntil("he has left", [] { return global().destination().empty(); });
    const int at = player.gnome().WPCurrentId();
    // The highest range is asked first, so each later test needs only a lower bound: at 22 he
    // leaves by P24, at 12 by P10, at 6 by P0.
    if (at >= 19) {
        player.tapWhenReady("P24");
        return player.waitForExit("Pahyl", "TermitiPopredi");
    }
    if (at >= 10) {
        player.tapWhenReady("P10");
        return player.waitForExit("Pahyl", "TermitiPozadi");
    }
    player.tapWhenReady("P0");
    player.waitForExit("Pahyl", "TermitiPozadiDira");
}

} // namespace

TEST_F(Mound, EachPathLeadsBothWaysOverTheLadder) {
    crossTheMound(player);
}

TEST(MoundSaves, EachResumesAndTheVisitGoesOn) {
    const std::vector<CollectedSave> saves = savesOfTheCrossing();
    // Without a save the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(saves.empty());
    for (const CollectedSave& save : saves)
        checkResume(save, finishTheVisit);
}

TEST_F(Mound, EachWayInOpensOnlyItsOwnArea) {
    struct Case {
        std::string_view tag;
        int arrival;
        bool lower;
        bool upper;
        bool front;
    };
    const Case cases[] = {
        {"PahylPozadiDira", 1, true, false, false},
        {"PahylPozadi", 11, false, true, false},
        {"PahylPopredi", 25, false, false, true},
        {"Skluzavka", 20, false, false, true},
    };
    for (const Case& way : cases) {
        SCOPED_TRACE(way.tag);
        player.goTo("Termiti", way.tag);
        player.waitForArrival(way.arrival);
        EXPECT_EQ(anyOn(0, 9), way.lower);
        EXPECT_EQ(anyOn(10, 18), way.upper);
        // P19 belongs to none of the three ranges, because it opens and shuts with his place in
        // the front area.
        EXPECT_EQ(anyOn(20, 25), way.front);
        // He stands on the first waypoint in, whose hotspot gives way to the track's.
        if (way.tag != "Skluzavka") {
            EXPECT_FALSE(player.isEnabled(fmt::format("P{}", way.arrival)));
        }
    }
}

class NarrowMound : public GameTest {
protected:
    NarrowMound() : GameTest({.size = {1440, 1080}}) {}
};

TEST_F(NarrowMound, TheBackTrackLeadsFurtherIn) {
    player.goTo("Termiti", "PahylPozadi");
    // The same way in ends at 11 with the fixture's default size; at 1440 by 1080 he goes on to
    // 12.
    player.waitForArrival(12);
}

TEST_F(Mound, TheChuteOpensAtTheForkAndShutsTowardTheStump) {
    player.goTo("Termiti", "PahylPopredi");
    player.waitForArrival(25);
    EXPECT_FALSE(player.isEnabled("P19"));
    player.walkTo(23);
    EXPECT_TRUE(player.isEnabled("P19"));
    player.walkTo(25);
    EXPECT_FALSE(player.isEnabled("P19"));
}

TEST_F(Mound, RoundTheSkullHeWalksBehindTheGrassGoingInAndInFrontOfItComingOut) {
    player.goTo("Termiti", "PahylPopredi");
    player.waitForArrival(25);
    const DisplayObject& jaw = player.object("KunSpodniCelist");
    // Being in front means two things here: he is a child of the jaw's own layer, and he comes
    // directly before the jaw in it. With the jaw at index 5 he must be at 4. The parent is
    // compared first, so an index is asked for only when he is in that layer.
    const auto inFront = [&] {
        const Container& layer = *jaw.parent();
        return player.gnome().parent() == &layer &&
               layer.childIndex(player.gnome()) == layer.childIndex(jaw) - 1;
    };
    EXPECT_FALSE(inFront());
    player.tap("P22");
    player.waitUntil("he is at the fork", [&] {
        // Standing inside the condition, this is checked every time the wait asks, so it covers
        // the whole walk and not just its end.
        EXPECT_FALSE(inFront());
        return player.gnome().isStandingAt(22);
    });
    player.tap("P25");
    player.waitForArrival(25);
    EXPECT_TRUE(inFront());
}

TEST_F(Mound, FromTheSilentChuteOneOfTwoTunesGreetsHimAndPlayingMusicGoesOn) {
    int dark = 0;
    constexpr int kVisits = 12;
    for (int visit = 0; visit < kVisits; ++visit) {
        // Each visit has to begin in silence, since a tune that is already playing is left alone,
        // as the end of this test shows.
        global().music().stopMusic();
        player.goTo("Termiti", "Skluzavka");
        const std::string name(global().music().currentMusicName());
        EXPECT_TRUE(name == "PlanetaTermiti/HuAmbient" || name == "PlanetaTermiti/HuDarkAmbient") << name;
        dark += name == "PlanetaTermiti/HuDarkAmbient" ? 1 : 0;
    }
    // Each tune must come at least twice in twelve visits, so 2 to 10 dark ones pass. If both were
    // equally likely and the visits independent, about 26 runs in 4096 would fall outside that.
    EXPECT_GT(dark, 1);
    EXPECT_LT(dark, kVisits - 1);
    global().music().playMusic("PlanetaTermiti/HuOutro");
    player.goTo("Termiti", "Skluzavka");
    EXPECT_EQ(global().music().currentMusicName(), "PlanetaTermiti/HuOutro");
}

TEST_F(Mound, TheLadderRisesAgainAndAWalkAcrossThenStopsWithAShrug) {
    player.goTo("Termiti", "PahylPozadi");
    player.walkTo(16);
    lowerLadder(player, "P9");
    // It rises by itself while he stands, and the lower path shuts.
    player.waitUntil(
        "the ladder rises", [&] { return !player.isEnabled("P9"); }, 10);
    player.waitForHotspot("Zebrik", 10);
    player.tap("P17");
    player.waitForArrival(17);
    EXPECT_FALSE(player.isEnabled("P6"));
}

TEST_F(Mound, TheLadderWaitsWhileHeIsOnHisWayToIt) {
    player.goTo("Termiti", "PahylPozadi");
    player.walkTo(11);
    lowerLadder(player, "P9");
    player.tap("P6");
    player.waitForArrival(6, 30);
    // He got down: the ladder waited for him, and now this is his path.
    EXPECT_TRUE(player.isEnabled("P9"));
    // This time the upper path shuts: the one that stays open is the one he is standing on.
    player.waitUntil(
        "the ladder rises", [&] { return !player.isEnabled("P18"); }, 10);
}

TEST_F(Mound, ASaveOnTheLadderResumesAtItsFootWithThatPathOpen) {
    // 6 and 17 are the ladder's two ends, so the save falls between the paths. P9 then stands for
    // the lower path and P18 for the upper one.
    resumeBetween("Termiti", 6, 17);
    player.waitForControl();
    EXPECT_EQ(player.gnome().WPCurrentId(), 6);
    EXPECT_TRUE(player.isEnabled("P9"));
    EXPECT_FALSE(player.isEnabled("P18"));
    player.tap("P0");
    player.waitForExit("Pahyl", "TermitiPozadiDira");
}

TEST_F(Mound, TheJawOpensAgainstItsSpringAndShutsWhenLetGo) {
    player.goTo("Termiti", "PahylPopredi");
    player.waitForControl();
    const DisplayObject& jaw = player.object("KunSpodniCelist");
    const Point grip = player.reach("Celist");
    player.hand().press(grip);
    player.waitFrames(2);
    EXPECT_FALSE(player.scene().camera().steerable());
    // It opens by at most 0.0015 a frame.
    double before = jaw.rotation();
    for (int step = 1; step <= 60; ++step) {
        // A wait may cover more than one frame, so the limit grows with the frames that really
        // passed: 0.0015 for one, 0.003 for two.
        const std::int64_t frame = engine().frame();
        player.hand().move(grip + Point{0, 8.0 * step});
        player.waitFrames(1);
        EXPECT_LE(jaw.rotation() - before, 0.0015 * double(engine().frame() - frame) + 1e-9);
        before = jaw.rotation();
    }
    // Sixty single frames allow at most 0.09, which is short of the 0.1 asked for below. Another
    // 120 would allow 0.27 in all, so the 0.2 checked next is a stop and not just a matter of
    // time.
    player.waitFrames(120);
    EXPECT_GT(jaw.rotation(), 0.1);
    EXPECT_LE(jaw.rotation(), 0.2 + 1e-9);
    player.hand().release(grip + Point{0, 480});
    player.wait(2.1);
    EXPECT_LT(jaw.rotation(), 0.045);
    EXPECT_TRUE(player.scene().camera().steerable());
}

TEST_F(Mound, AHandOnTheJawOrTheLadderStopsTheCameraAndOnlyTheLastOneLiftedGivesTheZoomBack) {
    player.goTo("Termiti", "PahylPopredi");
    player.waitForControl();
    Camera& camera = player.scene().camera();
    // Both points are taken before the camera is sent off and used after it, so the flight may run
    // only a few frames before the grab.
    const Point jaw = player.reach("Celist");
    const Point ladder = player.reach("Zebrik");
    // A scripted flight to the far right, stopped where it is by the grab.
    camera.focusTo({-1, 1, 0});
    player.waitFrames(2);
    player.hand().press(jaw, 1);
    player.waitFrames(2);
    const double grabbedAt = camera.spring.focusX;
    // A flight that had not been stopped would have two seconds to carry the focus away from where
    // it was grabbed.
    player.wait(2);
    EXPECT_NEAR(camera.spring.focusX, grabbedAt, 0.05);
    EXPECT_FALSE(camera.zoomEnabled());

    player.hand().press(ladder, 2);
    player.waitFrames(2);
    // The second finger lifts where it came down, so the ladder is touched but not pulled. The jaw
    // is still held, and zoom must stay off.
    player.hand().release(ladder, 2);
    player.waitFrames(2);
    EXPECT_FALSE(camera.zoomEnabled());
    player.hand().release(jaw, 1);
    player.waitFrames(2);
    EXPECT_TRUE(camera.zoomEnabled());
}

TEST_F(Mound, TheWholeChoirBringsTheAngelWhoLeavesTheAchievementAndTheSong) {
    player.goTo("Termiti", "PahylPozadiDira");
    player.waitForControl();
    // This returns only when three different voices sing, as a voice that already sings is passed
    // over; it fails after 400 s.
    completeChoir(player);
    player.waitUntil(
        "the angel comes", [] { return findObject("AndelVse") != nullptr; }, 30);
    EXPECT_FALSE(player.scene().camera().zoomEnabled());
    // The angel is at the top right: he turns that way to look up at it.
    EXPECT_EQ(player.gnome().requirePoseDirection, Directions::DIRECTION_RIGHT);
    player.waitUntil(
        "the angel has gone", [] { return findObject("AndelVse") == nullptr; }, 30);
    EXPECT_TRUE(player.hasAchievement("Termit"));
    EXPECT_TRUE(player.scene().camera().zoomEnabled());
    EXPECT_EQ(player.gnome().requirePoseDirection, 0);
    for (const termite::TermitiCesta* termite : termites(player.scene()))
        EXPECT_FALSE(termite->bZpiva);
    // The song is not expected at once after the angel has gone, so its name is read only after
    // this wait.
    player.wait(3.2);
    EXPECT_EQ(global().music().currentMusicName(), "PlanetaTermiti/HuPisnicka");
}

} // namespace q3::termiti
