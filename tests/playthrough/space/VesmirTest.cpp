/*
 * Drives the space scene with simulated taps, drags and waits, and checks states, enabled hotspots
 * and the scene entered next. A test sets its flags first and then enters the scene with a tag
 * that says where the vessel comes from. The scene shows either a close-up, from which a touch
 * lands, or the map, where bodies can be picked for a flight. The steps of VesmirSteps.h move
 * between these views, so they have to be called in the order in which the views follow each
 * other.
 */
#include "assets/Assets.h"
#include "drive/Sight.h"
#include "effects/emitters/Smoke.h"
#include "game/core/FadeQuad.h"
#include "game/core/Scene.h"
#include "game/saves/SaveSlots.h"
#include "game/saves/SpaceScene.h"
#include "playthrough/space/VesmirSteps.h"
#include "support/GameTest.h"

#include <map>
#include <set>

namespace q3 {

namespace {

using namespace vesmir;
using enum UfoState;

class Space : public GameTest {
protected:
    // Each test starts with both flags set. TheFirstFlightCannotBeSteered takes the second one
    // back before it enters the scene.
    void SetUp() override {
        GameTest::SetUp();
        player.set("Domek.videlIntro=true");
        player.set("Prasivka.sestavilUfo=true");
    }

    // Opens the map with the vessel at the given place, without playing a flight there. The place
    // has to be in the states before the scene is entered, and the fade is waited out so that the
    // caller can read or touch the map at once.
    void enterMapAt(UfoState place) {
        states().vesmirState = static_cast<int>(place);
        player.goTo("Vesmir", "Ovladac");
        player.waitForFade();
    }

    /// Drags the chart until the body is well on the tablet's screen.
    void dragInto(std::string_view body) {
        // Both centres are measured in the same coordinates, so their difference can serve
        // directly as the length of a drag.
        const Point middle = player.hotspot("Tablet").bounds(nullptr).center();
        const Point edge{middle.x + 440, middle.y};
        // After eight drags it gives up without a failure of its own.
        for (int attempt = 0; attempt < 8; ++attempt) {
            // A positive distance means that the body lies above the middle and the chart has to
            // come down. A body 1200 above takes two drags, if the chart follows the hand one to
            // one: 500 leaves 700, another 500 leaves 200, and that is under 240.
            const double way = middle.y - player.hotspot(body).bounds(nullptr).center().y;
            if (std::abs(way) < 240)
                return;
            player.hand().drag({edge, edge + Point{0, std::clamp(way, -500.0, 500.0)}});
            // The chart settles before it is measured again. The pause has to stay well under the
            // five seconds after which a dragged chart returns to the vessel.
            player.wait(1.5);
        }
    }

    // The cast to a reference throws if the current scene is not the space scene, so a wrong scene
    // cannot pass for a place.
    [[nodiscard]] UfoState place() const { return dynamic_cast<SpaceScene&>(player.scene()).state(); }
    [[nodiscard]] double chartY() const { return player.object("VesmirObsah").y(); }
    static bool fading() { return global().qZatmivacka().darkening(); }
};

} // namespace

// The landings are real, but the levels are not played: the flags and items they would leave are
// set by hand, and the scene is entered again with the level's tag.
TEST_F(Space, TheStoryLeadsThroughEveryWindowFromHomeToTheRobot) {
    player.goTo("Vesmir", "Prasivka");
    openMap(player);
    flyToMoon(player, "PMesicek", "Mesicek");

    player.goTo("Vesmir", "MesicekZluta");
    flyTo(player, "PZluta", "PlanetaZluta");
    land(player, "PlanetaZluta", "Nadoba");

    player.goTo("Vesmir", "Zluta");
    openMap(player);
    flyToMoon(player, "PMesicek", "Mesicek");

    // Has to be set before the scene is entered. In the table of the next test, the moon's row
    // with this flag has PTermiti in reach, the one without it PDomovska.
    player.set("Mesicek.letiNahoru=true");
    player.goTo("Vesmir", "MesicekZluta");
    flyTo(player, "PTermiti", "PlanetaTermiti");
    EXPECT_FALSE(player.isEnabled("BG")) << "the first visit must end in a landing";
    land(player, "PlanetaTermiti", "Louka");

    player.set("Louka.volnyUfo=true");
    // One item is added twice. The comparison after the flight covers the whole list, so it fails
    // if even one copy is left.
    for (const std::string_view item : {Items::plodA, Items::kudla, Items::plodBC, Items::plodA})
        player.addItem(item);
    player.goTo("Vesmir", "Louka");
    openMap(player);
    flyTo(player, "PSopouchova", "PlanetaSopouchova");
    EXPECT_EQ(states().items, std::vector<std::string>{"IconKudla"});
    land(player, "PlanetaSopouchova", "Krater");

    player.set("Krater.odstrelen=true");
    player.goTo("Vesmir", "Krater");
    openMap(player);
    flyToMoon(player, "MSopouch", "Mesic");

    player.goTo("Vesmir", "MesicSopouchova");
    flyTo(player, "PMnisi", "PlanetaMnisi");
    land(player, "PlanetaMnisi", "Zahrady");

    player.goTo("Vesmir", "Zahrady");
    openMap(player);
    flyTo(player, "MHlidac", "MesicHlidac");
    openMap(player);
    flyTo(player, "PMnisi", "PlanetaMnisi");
    openMap(player);
    flyTo(player, "MRobot", "MesicRobot");
    land(player, "MesicRobot", "Robot");

    // One save for each planet, although two were seen twice.
    const SlotStore& store = global().saveSlots().store();
    // Slots count from 1 in the order of the first visits. The loop checks 1 to 4, and the last
    // increment looks at slot 5, which must be empty although the close-ups of MHlidac and MRobot
    // were shown too. The ASSERT stops the test before an empty slot is dereferenced.
    int slot = 0;
    for (const UfoState planet : {UFO_ZLUTA, UFO_TERMITI, UFO_SOPOUCHOVA, UFO_MNISI}) {
        ASSERT_NE(store.find(++slot), nullptr);
        EXPECT_EQ(store.find(slot)->space, (SaveGame::SpaceView{"Detail", planet}));
    }
    EXPECT_EQ(store.find(++slot), nullptr);
}

TEST_F(Space, EveryWindowOpensAndClosesWithItsBodyInView) {
    using Names = std::set<std::string>;
    // What the map offers from one place: the bodies enabled at each look, and those enabled at
    // some looks but not at all of them.
    struct Case {
        UfoState from;
        bool tailUp;
        Names always;
        Names byWindow;
    };
    const Case cases[] = {
        {UFO_DOMOVSKA, false, {"PDomovska"}, {"PMesicek"}},
        {UFO_MESICEK_A, false, {"PMesicek"}, {"PDomovska", "PZluta"}},
        {UFO_MESICEK_B, true, {"PMesicek"}, {"PTermiti", "PZluta"}},
        {UFO_ZLUTA, false, {"PZluta"}, {"PMesicek"}},
        {UFO_ZLUTA, true, {"PZluta"}, {"PMesicek"}},
        {UFO_TERMITI, true, {"PTermiti", "PSopouchova"}, {"PMesicek", "MSopouch"}},
        {UFO_SOPOUCHOVA, true, {"PSopouchova", "PTermiti"}, {"MSopouch"}},
        {UFO_M_SOPOUCH, true, {"MSopouch"}, {"PSopouchova", "MHlidac", "PMnisi", "PTermiti"}},
        {UFO_MNISI, true, {"PMnisi"}, {"MRobot", "MHlidac", "MSopouch"}},
        {UFO_HLIDAC, true, {"MHlidac", "PMnisi"}, {"MSopouch"}},
        {UFO_ROBOT, true, {"MRobot", "PMnisi"}, {}},
    };
    // With half a second between looks, 44 looks watch the map for about 22 seconds. A body has to
    // be enabled in at least 8 of them, about four seconds in total.
    constexpr int kLooks = 44;
    constexpr int kShortestWindow = 8;
    player.set("Krater.odstrelen=true");
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.from));
        // Assigned anew for each case, since the states live on from one case to the next.
        states().Mesicek.letiNahoru = test.tailUp;
        enterMapAt(test.from);
        std::map<std::string, int> timesOpen;
        // The wait stands in the loop's step, so the first look comes right after the fade.
        for (int look = 0; look < kLooks; ++look, player.wait(0.5)) {
            for (const std::string& body : enabledHotspots()) {
                if (body == "BG")
                    continue;
                ++timesOpen[body];
                // An enabled hotspot is not enough: some point of it must be open to a touch at
                // that very look.
                EXPECT_TRUE(findTouchPoint(player.hotspot(body))) << body << " at look " << look;
            }
        }
        // A body counted 44 times goes into the first set, one counted 43 times into the second.
        // One that was never enabled is in neither, so the comparisons catch missing bodies as
        // well as unexpected ones.
        Names always;
        Names byWindow;
        for (const auto& [body, times] : timesOpen) {
            (times == kLooks ? always : byWindow).insert(body);
            EXPECT_GE(times, kShortestWindow) << body;
        }
        EXPECT_EQ(always, test.always);
        EXPECT_EQ(byWindow, test.byWindow);
    }
}

TEST_F(Space, ATouchDuringATakeOffLandsOnceItIsOverAndALaterOneAtOnce) {
    struct Case {
        std::string_view tag, body, level;
    };
    constexpr Case kCases[] = {
        {"Prasivka", "PlanetaDomovska", "Prasivka"}, {"Houbar", "PlanetaDomovska", "Prasivka"},
        {"Zluta", "PlanetaZluta", "Nadoba"},         {"Louka", "PlanetaTermiti", "Louka"},
        {"Krater", "PlanetaSopouchova", "Krater"},   {"Zahrady", "PlanetaMnisi", "Zahrady"},
        {"Hlidac", "MesicHlidac", "Hlidac"},         {"Robot", "MesicRobot", "Robot"},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.tag);
        player.goTo("Vesmir", test.tag);
        // The touch comes while the vessel is still taking off. A second later no fade has begun,
        // so the touch was kept and not acted on at once.
        player.tap(test.body);
        player.wait(1);
        EXPECT_FALSE(fading());
        player.waitForExit(test.level, "Vesmir", 5);

        player.goTo("Vesmir", test.tag);
        // Long enough for the take-off to end. Without a touch the close-up just stays, and the
        // touch that follows must begin the landing with no further wait.
        player.wait(12);
        EXPECT_FALSE(fading());
        player.tap(test.body);
        player.waitForExit(test.level, "Vesmir", 0);
    }
}

TEST_F(Space, TheFirstFlightCannotBeSteered) {
    // Undoes the fixture's setting, so that the next check shows that entering the scene is what
    // sets the flag.
    player.set("Prasivka.sestavilUfo=false");
    player.goTo("Vesmir", "PrasivkaOdletHoubar");
    EXPECT_TRUE(states().Prasivka.sestavilUfo);
    EXPECT_EQ(enabledHotspots(), std::vector<std::string>{});
    player.waitForExit("Houbar", "PrasivkaOdlet");
}

TEST_F(Space, TouchingTheMoonThatTheVesselStandsOnGoesBackInside) {
    // Coming from a moon the scene opens on the map itself, so no openMap is needed. Going back
    // inside passes a tag other than the usual "Vesmir", and the level tells the two ways in apart
    // by it.
    player.goTo("Vesmir", "MesicekZluta");
    player.tap("PMesicek");
    player.waitForExit("Mesicek", "MesicekPovrchUfo", 0);
    player.goTo("Vesmir", "MesicSopouchova");
    player.tap("MSopouch");
    player.waitForExit("Mesic", "Vesmir2", 0);
}

TEST_F(Space, OnceTheStarsTurnTheVesselChasesAnyBody) {
    player.set("Chram.hvezdy=true");
    player.set("Louka.volnyUfo=true");
    player.goTo("Vesmir", "Robot");
    // Each leg starts from the close-up that the leg before reached, the first one from the
    // robot's.
    const std::pair<std::string_view, std::string_view> tour[] = {
        {"PDomovska", "PlanetaDomovska"},    {"MHlidac", "MesicHlidac"}, {"PTermiti", "PlanetaTermiti"},
        {"PMnisi", "PlanetaMnisi"},          {"PZluta", "PlanetaZluta"}, {"MRobot", "MesicRobot"},
        {"PSopouchova", "PlanetaSopouchova"}};
    for (const auto& [body, closeUp] : tour) {
        SCOPED_TRACE(body);
        openMap(player);
        dragInto(body);
        flyTo(player, body, closeUp);
    }
    // A flight to a small moon leaves the scene, so the map is opened afresh for each.
    for (const auto& [body, level] : {std::pair{"PMesicek", "Mesicek"}, {"MSopouch", "Mesic"}}) {
        enterMapAt(UFO_DOMOVSKA);
        dragInto(body);
        flyToMoon(player, body, level);
    }
}

TEST_F(Space, ADraggedChartStaysForFiveSecondsAndThenReturnsToTheVessel) {
    // The drag goes 300 upwards, which takes the chart from its rest at -2 to -302.
    const std::vector<Point> upwards{{1400, 700}, {1400, 400}};
    enterMapAt(UFO_MNISI);
    player.hand().drag(upwards);
    player.wait(2);
    EXPECT_NEAR(chartY(), -2, 1) << "not before the stars turn";

    player.set("Chram.hvezdy=true");
    enterMapAt(UFO_MNISI);
    player.hand().drag(upwards);
    // Just inside the five seconds, so the chart must not have moved yet. The next wait ends 12.8
    // seconds after the drag, which leaves time for the way back.
    player.wait(4.8);
    EXPECT_NEAR(chartY(), -302, 1);
    player.wait(8);
    EXPECT_NEAR(chartY(), -2, 1);
}

TEST_F(Space, AChartThatWasLeftDraggedFollowsTheVesselWhenItOpensAgain) {
    player.set("Chram.hvezdy=true");
    enterMapAt(UFO_MNISI);
    player.hand().drag({{1400, 700}, {1400, 600}});
    flyTo(player, "PMnisi", "PlanetaMnisi");
    openMap(player);
    // Shorter than the five-second stay, so the chart cannot have got back by waiting out a stay
    // that began when the map opened.
    player.wait(3);
    EXPECT_NEAR(chartY(), -2, 1);
}

TEST_F(Space, TheMonksRingBurstsTheCirclesOnce) {
    player.set("Chram.ufoPrsten=true");
    enterMapAt(UFO_MNISI);
    // The flag is set on entering, while the circles are still to be seen, so a player who leaves
    // early does not get the burst again.
    EXPECT_TRUE(states().Chram.ufoKruhyPryc);
    EXPECT_TRUE(player.object("UfoKruhy").visible());
    player.wait(6);
    EXPECT_EQ(player.object("UfoKruhy").alpha(), 0);
    enterMapAt(UFO_MNISI);
    EXPECT_FALSE(player.object("UfoKruhy").visible());
}

TEST_F(Space, ASaveComesBackToItsViewEvenWhenMadeDuringALanding) {
    // The scene makes saves of its own from slot 1 upwards. These numbers keep clear of them.
    constexpr int kTakeOff = 11, kMap = 12, kCloseUp = 13, kLanding = 14;
    player.goTo("Vesmir", "Zahrady");
    player.saveInto(kTakeOff);
    openMap(player);
    player.saveInto(kMap);
    flyTo(player, "PMnisi", "PlanetaMnisi");
    player.saveInto(kCloseUp);
    land(player, "PlanetaMnisi", "Zahrady");
    player.saveInto(kLanding);
    // Moves the vessel elsewhere, so that the view after a load can only come from the save.
    player.goTo("Vesmir", "Prasivka");

    player.loadFrom(kMap);
    EXPECT_EQ(place(), UFO_MNISI);
    EXPECT_TRUE(player.isEnabled("PMnisi"));
    // All three come back to the same close-up, and the frame tells them apart: 14 for the
    // take-off, 15 for the vessel at rest. A save made during the landing resumes at rest.
    for (const auto& [slot, frame] : {std::pair{kTakeOff, 14}, {kCloseUp, 15}, {kLanding, 15}}) {
        player.loadFrom(slot);
        EXPECT_TRUE(player.isEnabled("PlanetaMnisi")) << slot;
        EXPECT_EQ(dynamic_cast<TimelineMovie&>(player.object("UfoDetail")).currentFrame(), frame) << slot;
    }
}

TEST_F(Space, NothingOfAViewActsOnceItIsGoneButTheSmokeGoesOn) {
    // Looks the emitter up at each call, so that the later comparison shows the very same smoke
    // and not a new one in its place.
    const auto smoke = [this] { return dynamic_cast<Container&>(player.object("SmokeEmiter")).childAt(0); };
    player.goTo("Vesmir", "Zahrady");
    const auto plume = smoke().cast<Smoke>();
    // Held by reference, because a view that is gone can no longer be found by name, and its
    // objects must still be readable to show that they stand still.
    const Ref<DisplayObject> whirl = player.object("Magie");
    player.wait(1);
    EXPECT_GT(whirl->rotation(), 0);

    openMap(player);
    const double whirlRotation = whirl->rotation();
    const Ref<DisplayObject> circles = player.object("UfoKruhy");
    const Ref<DisplayObject> vessel = player.object("UfoVesmir");
    player.wait(1);
    EXPECT_EQ(whirl->rotation(), whirlRotation);

    flyTo(player, "MRobot", "MesicRobot");
    openMap(player);
    // This flight is longer than its fade.
    flyTo(player, "PMnisi", "PlanetaMnisi");
    EXPECT_EQ(findObject("VesmirObsah"), nullptr);
    const double circlesRotation = circles->rotation();
    const Point vesselPosition = vessel->position();
    player.wait(1);
    EXPECT_EQ(circles->rotation(), circlesRotation);
    EXPECT_EQ(vessel->position(), vesselPosition);
    EXPECT_EQ(smoke(), plume);
    EXPECT_TRUE(plume->running());

    // Leaving the scene, unlike changing its view, stops the smoke.
    player.goTo("Robot", "Vesmir");
    EXPECT_FALSE(plume->running());
}

} // namespace q3
