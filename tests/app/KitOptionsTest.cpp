/*
 * Checks the options that the scene kit offers, from the tap rule and exits to fog, doubles, state
 * clips and depth bands, in a small scene registered as "Pahyl". A test hands enter() a function,
 * which Glen runs inside onInit(), and so adds the feature it tries before the scene is finished.
 * Hotspots and walk orders then append to one list of events, which touch() empties as it returns
 * it. The gnome really walks only where a test clears walksOnlyInNotes.
 */
#include "AppTest.h"
#include "engine/display/Quad.h"
#include "game/core/FadeQuad.h"
#include "scenes/kit/DepthBands.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Fog.h"
#include "scenes/kit/GnomeDouble.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StateClip.h"

namespace q3 {
namespace {

/// Notes what its hotspots bring, and sends the gnome nowhere by itself. He stands at 1. A test gives the
/// frame what it tries before the scene is entered.
class Glen final : public ScriptedScene {
public:
    // Static because the game builds the scene itself from its type, so a test has no object to
    // hand this to. It outlives the test, hence the reset in TearDown().
    static inline std::function<void(Glen&)> extra;

    void onInit() override {
        ScriptedScene::onInit();
        ground = addLayer();
        addHotspots(*ground, kHotspots);
        // "Lever" is not among kHotspots: its handlers wait here for the hotspot that the state
        // clip's test adds later.
        for (const char* name : {"P0", "P1", "P2", "Bell", "Door", "Lever"}) {
            onRelease(name, [this, name] { events.push_back(fmt::format("release {}", name)); });
            onTap(name, [this, name] { events.push_back(fmt::format("tap {}", name)); });
            onWalkTap(name, [this, name] { events.push_back(fmt::format("walk tap {}", name)); });
        }
        // True means that the order is dealt with, so the gnome stays put; false lets him walk as
        // ordered.
        onWalkOrder([this](int waypoint) {
            events.push_back(fmt::format("walk to {}", waypoint));
            return walksOnlyInNotes;
        });
        ground->addChild(takeGnome(*ground));
        // Runs once the ground, its hotspots and the gnome are there, but before he is placed and
        // the scene is finished, so it may use the ground and add layers of its own.
        if (extra)
            extra(*this);
        gnome().moveToWaypoint(1);
        gnome().show();
        finishInit(*ground);
    }

    Ref<Container> ground;
    std::vector<std::string> events;
    bool walksOnlyInNotes = true;

    static constexpr Hotspot kHotspots[] = {
        {"P0", {0, 700, 400, 300}, Cursor::WalkLeft},
        {"P1", {600, 700, 400, 300}},
        {"P2", {1200, 700, 400, 300}, Cursor::WalkRight},
        {"Bell", {300, 100, 300, 300}},
        {"Door", {1200, 100, 300, 300}, Cursor::WalkUp, NoWaypoint},
    };
};

// These five points are the middles of their hotspots. The bell spans 300 to 600 by 100 to 400, so
// (450, 250) leaves 150 units each way, and the slips below, of 40 units at most, end inside the
// hotspot they began in.
constexpr Point kLeftPath{200, 850};
constexpr Point kPath{800, 850};
constexpr Point kRightPath{1400, 850};
constexpr Point kBell{450, 250};
constexpr Point kDoor{1350, 250};

class KitOptions : public GameTest {
protected:
    KitOptions() : GameTest(options()) {}

    void TearDown() override {
        // The function may hold references to locals of the test body, which are gone by now.
        Glen::extra = nullptr;
        GameTest::TearDown();
    }

    void enter(std::function<void(Glen&)> extra = nullptr) {
        Glen::extra = std::move(extra);
        player.goTo("Pahyl");
        player.waitForFade();
        // Drops whatever the entry itself has noted, so a test sees only what it causes.
        glen().events.clear();
    }

    // A cast to a reference throws std::bad_cast when another scene is on, so a wrong scene shows
    // up here at once.
    Glen& glen() { return dynamic_cast<Glen&>(player.scene()); }

    std::vector<std::string> touch(Point at, Point slip) {
        player.hand().press(at);
        player.hand().release(at + slip);
        // Hands the events over and leaves the list empty, so that each touch is judged on its
        // own.
        return std::exchange(glen().events, {});
    }

private:
    static PlayerOptions options() {
        PlayerOptions game = fixtureGame();
        game.scenes.add<Glen>("Pahyl");
        return game;
    }
};

using Events = std::vector<std::string>;

struct TouchCase {
    Point at;
    Point slip;
    Events events;
};

TEST_F(KitOptions, TheTapRuleTakesTheScenesWalkCursorsAndDistances) {
    const auto check = [this](const std::vector<TouchCase>& cases) {
        for (const auto& [at, slip, events] : cases)
            EXPECT_EQ(touch(at, slip), events) << at.x << " slipping " << slip.x << ", " << slip.y;
    };
    enter();
    // A slip must stay below 10 units for a walk and below 20 for a tap; the limits themselves are
    // already too far. It counts along each axis: (9, 9) is 12.7 long and still walks. The bell
    // notes its release even when the slip is too long for a tap, while the walk hotspots and the
    // door then note nothing.
    check({
        {kRightPath, {9, 9}, {"walk to 2"}},
        {kLeftPath, {0, -9}, {"walk to 0"}},
        {kPath, {10, 0}, {}},
        {kDoor, {9, 0}, {"walk tap Door"}},
        {kDoor, {10, 0}, {}},
        {kBell, {19, 0}, {"release Bell", "tap Bell"}},
        {kBell, {20, 0}, {"release Bell"}},
    });

    // Now Walk and WalkUp are the walk cursors, with limits of 5 and 40. P0 and P2 carry WalkLeft
    // and WalkRight, so they turn into ordinary hotspots, and a slip of 30 is still a tap there.
    enter([](Glen& glen) { glen.setTapRule({{Cursor::Walk, Cursor::WalkUp}, 5, 40}); });
    check({
        {kRightPath, {0, 0}, {"release P2", "tap P2"}},
        {kLeftPath, {30, 0}, {"release P0", "tap P0"}},
        {kPath, {4, 4}, {"walk to 1"}},
        {kPath, {5, 0}, {}},
        {kDoor, {0, 4}, {"walk tap Door"}},
        {kBell, {39, 0}, {"release Bell", "tap Bell"}},
        {kBell, {0, 40}, {"release Bell"}},
    });
}

TEST_F(KitOptions, AnExitFiresWhereItsSiteSaysAndFadesForItsOwnTime) {
    const struct {
        ExitSite::Trigger trigger;
        double fadeSeconds;
        double xAtFade;
    } cases[] = {
        {ExitSite::Trigger::EdgeReached, 0.5, 300},
        {ExitSite::Trigger::InsideLeft, 2, 900},
    };
    // Each round enters the scene anew, with the gnome back at waypoint 1. On his way to 0 the
    // first exit fires near x 300 and the second already near 900.
    for (const auto& [trigger, fadeSeconds, xAtFade] : cases) {
        std::optional<double> x;
        enter([&](Glen& glen) {
            glen.walksOnlyInNotes = false;
            glen.add<Exit>(ExitSite{0, {1}, "Louka", "Glen", trigger, fadeSeconds},
                           [&] { x = gnome().getPosition(*glen.ground).x; });
        });
        gnome().onSensorPressed(0);
        player.waitUntil("the exit fires", [&] { return x.has_value(); });
        EXPECT_NEAR(*x, xAtFade, 30);

        // The exit has to come between 0.1 seconds before and 0.1 after the fade's full time: for
        // a fade of 2, between 1.9 and 2.1 seconds.
        player.wait(fadeSeconds - 0.1);
        EXPECT_TRUE(global().qZatmivacka().darkening());
        player.waitForExit("Louka", "Glen", 0.2);
    }
}

TEST_F(KitOptions, AnExitInsideIsNotTakenOnAWalkAwayFromTheEdge) {
    bool left = false;
    enter([&](Glen& glen) {
        glen.walksOnlyInNotes = false;
        glen.add<Exit>(ExitSite{0, {1}, "Louka", "Glen", ExitSite::Trigger::InsideLeft},
                       [&] { left = true; });
    });
    // Waypoint 2 lies the other way from the exit at 0. Waiting for the arrival makes sure that
    // the whole walk passed without the callback.
    gnome().onSensorPressed(2);
    player.waitForArrival(2);
    EXPECT_FALSE(left);
}

TEST_F(KitOptions, FogDriftsEitherWayAndComesInAgainFromTheOtherSide) {
    const struct {
        double speed;
        double startX;
        std::optional<double> limit;
        std::optional<double> restart;
        // A second is 60 frames, and the bank restarts in the frame that takes it past the limit.
        // From 1900, at 1 unit a frame, it stands on 1920 after 20 frames, goes to -100, its own
        // width off the picture, in the 21st and drifts on for the 39 left. At 50 a second, -391
        // passes -400 in the 11th frame, which leaves 49.
        double xAfterOneSecond;
    } cases[] = {
        {60, 0, {}, {}, 60},   {60, 1900, {}, {}, -100 + 39}, {60, 1000, 1030, 500, 500 + 29},
        {-60, 0, {}, {}, -60}, {-60, -80, {}, {}, 1920 - 39}, {-50, -391, -400, 2100, 2100 - 49.0 * 50 / 60},
    };
    enter();
    for (const auto& [speed, startX, limit, restart, xAfterOneSecond] : cases) {
        const auto bank = make<Quad>(100, 50, 0xFFFFFF);
        bank->setX(startX);
        glen().ground->addChild(bank);
        glen().add<Fog>(bank, speed, limit, restart);
        player.wait(1);
        EXPECT_NEAR(bank->x(), xAfterOneSecond, 1e-6) << speed << " from " << startX;
        bank->removeFromParent();
    }
}

TEST_F(KitOptions, ADoublePutsTheGnomeOutOfSightWhileItActsAndGivesTheStageBack) {
    const struct {
        GnomeDouble::Gnome gnome;
        bool visible;
        double alpha;
    } cases[] = {
        {GnomeDouble::Gnome::Hidden, false, 1},
        {GnomeDouble::Gnome::Transparent, true, 0},
    };
    for (const auto& [mode, visible, alpha] : cases) {
        GnomeDouble* stand = nullptr;
        enter([&](Glen& glen) {
            glen.walksOnlyInNotes = false;
            stand = &glen.add<GnomeDouble>(mode);
            glen.ground->addChild(stand->slot());
        });
        stand->standIn("ZvukKruhy");
        EXPECT_TRUE(stand->slot()->shows("ZvukKruhy"));
        EXPECT_EQ(gnome().visible(), visible);
        EXPECT_EQ(gnome().enabled(), visible);
        EXPECT_EQ(gnome().alpha(), alpha);
        // The transparent gnome stays enabled and must still be able to walk while his double is
        // shown; the hidden one takes no orders.
        if (visible) {
            gnome().onSensorPressed(2);
            player.waitForArrival(2);
        }

        stand->retire();
        EXPECT_TRUE(stand->slot()->empty());
        EXPECT_TRUE(gnome().visible());
        EXPECT_TRUE(gnome().enabled());
        EXPECT_EQ(gnome().alpha(), 1);
    }
}

TEST_F(KitOptions, ATransparentGnomeKeepsWhetherHeTakesOrdersWhenHisDoubleRetires) {
    for (const bool enabled : {false, true}) {
        GnomeDouble* stand = nullptr;
        enter([&](Glen& glen) {
            glen.walksOnlyInNotes = false;
            stand = &glen.add<GnomeDouble>(GnomeDouble::Gnome::Transparent);
            glen.ground->addChild(stand->slot());
        });
        stand->standIn("ZvukKruhy");
        // Busy beside his double, as when he is handed something while seated.
        gnome().setEnabled(enabled);
        // Retiring gives back the alpha but must leave alone the enabled state, which has been set
        // since standIn().
        stand->retire();
        EXPECT_TRUE(gnome().visible());
        EXPECT_EQ(gnome().alpha(), 1);
        EXPECT_EQ(gnome().enabled(), enabled);
    }
}

TEST_F(KitOptions, ADoubleThatATimelinePlacesPlaysItsPartsByFrame) {
    GnomeDouble* stand = nullptr;
    enter([&](Glen& glen) {
        // The double goes in by name before the layer that places the clip of that name, so it is
        // there to learn of the placement.
        stand = &glen.add<GnomeDouble>("Dvojnik");
        glen.addLayer("Pasek");
    });
    const auto placed = Ref(findObject("Dvojnik")).cast<TimelineMovie>();
    // Here standIn() takes a frame in place of a clip's name, and retire() goes back to frame 1.
    stand->standIn(3);
    EXPECT_EQ(placed->currentFrame(), 3);
    EXPECT_FALSE(gnome().visible());

    stand->retire();
    EXPECT_EQ(placed->currentFrame(), 1);
    EXPECT_TRUE(gnome().visible());
}

TEST_F(KitOptions, AStateClipKeepsItsHotspotOnTopWhateverFrameItShows) {
    enter([](Glen& glen) { glen.addLayer("Pasek"); });
    TimelineMovie& clip = *Ref(findObject("Dvojnik")).cast<TimelineMovie>();
    ISensor& lever = glen().addHotspot(clip, {"Lever", {100, 100, 200, 200}});
    StateClip states(clip, lever);
    // The frames go backwards and jump as well, since a move of the timeline can change the clip's
    // children. The lever must be the last child after each move, or a part of the new frame could
    // cover it and take the touch.
    for (const int frame : {3, 2, 1, 3}) {
        states.stopAt(frame);
        EXPECT_EQ(clip.currentFrame(), frame);
        ASSERT_EQ(lever.parent(), &clip) << frame;
        EXPECT_EQ(clip.childIndex(lever), clip.numChildren() - 1);
        const std::optional<Point> reach = findTouchPoint(lever);
        ASSERT_TRUE(reach) << whyUntouchable(lever);
        EXPECT_EQ(touch(*reach, {}), (Events{"release Lever", "tap Lever"})) << frame;
    }
    states.playFrom(1);
    EXPECT_EQ(lever.parent(), &clip);
}

TEST_F(KitOptions, WalkLabelsMoveTheGnomeBetweenTheBandsOfTheirLayers) {
    DepthBands* bands = nullptr;
    Ref<Container> far;
    Ref<Quad> rock;
    Ref<Quad> bush;
    int behindBush = 0;
    int belowBush = 0;
    int onFarLayer = 0;
    enter([&](Glen& glen) {
        glen.walksOnlyInNotes = false;
        far = Ref(glen.addLayer());
        rock = far->emplaceChild<Quad>(50, 50, 0x808080);
        far->emplaceChild<Quad>(50, 50, 0x808080);
        bush = glen.ground->emplaceChild<Quad>(50, 50, 0x00FF00);
        glen.ground->emplaceChild<Quad>(50, 50, 0x00FF00);
        bands = &glen.add<DepthBands>();
        // The number counts from the place just below the sibling: 0 puts the gnome directly under
        // the bush, -1 one child lower, and 1 just above the rock.
        behindBush = bands->addBand({bush, 0});
        belowBush = bands->addBand({bush, -1});
        onFarLayer = bands->addBand({rock, 1, 0xB2B2B2, DepthBand::Aim::AtTheLayer});
        // The braces list where he has to be heading. Leaving P2 counts only toward 0, so the
        // later walk from 2 to 1 keeps the band he has.
        bands->moveOnLeaving("P1", onFarLayer, {2});
        bands->moveOnReaching("P2", behindBush);
        bands->moveOnLeaving("P2", belowBush, {0});
    });
    EXPECT_EQ(bands->current(), DepthBands::kNone);

    gnome().onSensorPressed(2);
    player.waitUntil("he leaves", [&] { return bands->current() != DepthBands::kNone; });
    EXPECT_EQ(bands->current(), onFarLayer);
    EXPECT_EQ(gnome().parent(), far.get());
    EXPECT_EQ(far->childIndex(gnome()), far->childIndex(*rock) + 1);
    EXPECT_EQ(gnome().color(), 0xB2B2B2U);
    EXPECT_EQ(glen().animSkretLayer(), far.get());

    player.waitForArrival(2);
    EXPECT_EQ(bands->current(), behindBush);
    EXPECT_EQ(gnome().parent(), glen().ground.get());
    EXPECT_EQ(glen().ground->childIndex(gnome()) + 1, glen().ground->childIndex(*bush));

    gnome().onSensorPressed(1);
    player.waitForArrival(1);
    EXPECT_EQ(bands->current(), behindBush) << "he left toward 1, not 0";
    bands->moveGnomeTo(belowBush);
    // One child now stands between the gnome and the bush.
    EXPECT_EQ(glen().ground->childIndex(gnome()) + 2, glen().ground->childIndex(*bush));
}

TEST_F(KitOptions, AHolderBandPutsTheGnomeIntoTheLatestHolderThatATimelinePlaced) {
    DepthBands* bands = nullptr;
    int seat = 0;
    Ref<DisplayObject> latest;
    enter([&](Glen& glen) {
        glen.walksOnlyInNotes = false;
        bands = &glen.add<DepthBands>();
        // The holder is no more than a name until a timeline places a "Lavka", so moving to it now
        // throws. Two layers are added below, and the band must end up with the holder of the
        // second.
        seat = bands->addHolder("Lavka", {.tint = 0xB2B2B2});
        EXPECT_THROW(bands->moveGnomeTo(seat), std::exception) << "no holder yet";
        bands->moveOnReaching("P2", seat);
        glen.addLayer("Pasek");
        latest = glen.addLayer("Pasek").childByName("Lavka");
    });
    ASSERT_TRUE(latest);

    gnome().onSensorPressed(2);
    player.waitForArrival(2);
    EXPECT_EQ(bands->current(), seat);
    EXPECT_EQ(gnome().parent(), latest.get());
    EXPECT_EQ(gnome().color(), 0xB2B2B2U);
}

} // namespace
} // namespace q3
