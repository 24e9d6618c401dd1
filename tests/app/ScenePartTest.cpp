/*
 * Checks that closing a scene part takes back what its feature set up, and that opening it again
 * sets it up anew. Meadow plays the level "Domek" and owns the list `heard`; opening its Pond
 * builds a layer, a hotspot, a clip and a Frog, whose handlers write to that list. poke() raises
 * the events in a fixed order, and the tests compare the words heard since the last takeHeard().
 * The Pond object lives on while closed, whereas each opening makes a new Frog.
 */
#include "scenes/kit/ScenePart.h"
#include "AppTest.h"
#include "drive/Sight.h"
#include "scenes/kit/Kit.h"

namespace q3 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pond;

/// A feature of the pond: it notes what reaches it and keeps a timer, a tween and a frame handler going.
class Frog final : public Feature {
public:
    Frog(ScriptedScene& scene, std::vector<std::string>& heard, DisplayObject& ball) : Feature(scene) {
        // Makes a handler that adds one fixed word. The word is captured by value because the
        // parameter is gone once `note` returns; the list is captured by reference and must
        // outlive the handlers, which it does as a member of Meadow.
        const auto note = [&heard](std::string what) { return [&heard, what] { heard.push_back(what); }; };
        onLabel("Kvak", note("label"));
        onTap("Lekno", note("tap"));
        // Returns false so that the knife comes back: poke() waits for it and needs it again in
        // the next round.
        onDrop(Items::kudla, "Lekno", [&heard] {
            heard.emplace_back("drop");
            return false;
        });
        onEnter("P2", note("enter P2"));
        // The order to 2 is left to the scene, so the gnome walks and "enter P2" follows; the
        // order to 0 is taken, so with the pond open he stays where he is.
        onWalkOrder([&heard](int waypoint) {
            heard.push_back(fmt::format("walk to {}", waypoint));
            return waypoint == 0;
        });
        onDispose(note("dispose"));
        // Opens the pond anew from inside a handler of the pond's own feature, which goes on afterwards.
        onLabel("Skok", [this, &heard] { jump(heard); });
        after(0.5, note("timer"));
        onFrame([this] { ++frames; });
        // The ball lies on Meadow's ground, not on the pond's layer, so it is still there after
        // closing and shows whether the tween has stopped.
        animate(ball, 2).x(1000);
    }

    // Defined after Pond, because its body needs the complete Pond while Pond::build() needs the
    // complete Frog.
    void jump(std::vector<std::string>& heard);

    int frames = 0;
};

/// A part with a layer, a hotspot, a clip and one feature.
class Pond final : public ScenePart {
public:
    Pond(ScriptedScene& scene, std::vector<std::string>& heard, DisplayObject& ball)
        : ScenePart(scene), mHeard(heard), mBall(ball) {}

    Ref<Container> layer;
    Ref<TimelineMovie> clip;

private:
    // Runs on each opening and replaces `layer` and `clip`. After closing, both still hold the old
    // objects, which lets a test see that the layer has no parent and the clip stands still.
    void build() override {
        layer = addLayer();
        addHotspot(*layer, {"Lekno", {300, 400, 300, 300}});
        clip = layer->emplaceChild<ClipSlot>()->show("ZvukKruhy");
        add<Frog>(mHeard, mBall);
    }

    std::vector<std::string>& mHeard;
    DisplayObject& mBall;
};

// close() ends the very frog whose method is running, yet the next lines still call feature() and
// read `frames`. A closed feature therefore has to stay alive until its handler has returned.
void Frog::jump(std::vector<std::string>& heard) {
    feature<Pond>().close();
    feature<Pond>().open();
    heard.push_back(fmt::format("jumped after {} frames", frames));
}

/// The gnome stands at 1 on the ground; the pond lies between the ground and the front layer.
class Meadow final : public ScriptedScene {
public:
    void onInit() override {
        ScriptedScene::onInit();
        ground = addLayer();
        addHotspots(*ground, kHotspots);
        ball = ground->emplaceChild<Container>();
        // Added between the two addLayer() calls to fix its depth, although its own layer is made
        // only when it opens.
        pond = &add<Pond>(heard, *ball);
        front = addLayer();
        ground->addChild(takeGnome(*ground));
        gnome().moveToWaypoint(1);
        gnome().show();
        finishInit(*ground);
    }

    Ref<Container> ground;
    Ref<Container> front;
    Ref<Container> ball;
    Pond* pond = nullptr;
    std::vector<std::string> heard;

private:
    static constexpr Hotspot kHotspots[] = {
        {"P0", {0, 400, 300, 300}},
        {"P2", {1200, 400, 300, 300}},
    };
};

// Inside "Lekno", which spans x 300 to 600 and y 400 to 700. With the pond closed the same point
// hits "BG".
constexpr Point kLeaf{450, 550};
constexpr Point kPathTo0{150, 550};
constexpr Point kPathTo2{1350, 550};

class ScenePartTest : public GameTest {
protected:
    ScenePartTest() : GameTest(options()) {}

    void SetUp() override {
        GameTest::SetUp();
        player.addItem(Items::kudla);
        player.goTo("Domek");
        player.waitForFade();
    }

    Meadow& meadow() { return dynamic_cast<Meadow&>(player.scene()); }
    Pond& pond() { return *meadow().pond; }
    // Empties the list as it reads it, so each check sees only what came since the one before.
    std::vector<std::string> takeHeard() { return std::exchange(meadow().heard, {}); }

    /// How often the scene's list of answered names holds this one.
    long timesNoted(std::string_view name) {
        return std::ranges::count_if(meadow().registeredNames(),
                                     [&](const RegisteredName& noted) { return noted.name == name; });
    }

    /// A label, a tap on the leaf, the knife dropped on it, a walk order that the frog leaves and one that
    /// it takes.
    std::vector<std::string> poke() {
        meadow().onAnimLabel(nullptr, "Kvak");
        player.hand().tap(kLeaf);
        const Point knife = findTouchPoint(*findItem(Items::kudla)).value();
        player.hand().press(knife);
        player.hand().glide({knife, kLeaf});
        player.hand().release(kLeaf);
        player.waitUntil("the knife is back", [] { return findItem(Items::kudla) != nullptr; });
        player.hand().tap(kPathTo2);
        player.waitForArrival(2);
        player.hand().tap(kPathTo0);
        return takeHeard();
    }

private:
    static PlayerOptions options() {
        PlayerOptions game = fixtureGame();
        game.scenes.add<Meadow>("Domek");
        return game;
    }
};

TEST_F(ScenePartTest, ClosingEndsItsTimersTweensListenersHotspotsAndClips) {
    pond().open();
    const Frog& frog = pond().feature<Frog>();
    EXPECT_LT(meadow().childIndex(*pond().layer), meadow().childIndex(*meadow().front));
    player.wait(0.2);
    const int frames = frog.frames;
    ASSERT_GT(frames, 0);
    const double ballX = meadow().ball->x();
    ASSERT_GT(ballX, 0);

    ASSERT_EQ(timesNoted("Kvak"), 1);

    pond().close();
    EXPECT_THAT(takeHeard(), ElementsAre("dispose"));
    EXPECT_EQ(timesNoted("Kvak"), 0);
    EXPECT_FALSE(sensors().getSensor("Lekno"));
    EXPECT_FALSE(pond().layer->parent());
    EXPECT_FALSE(pond().clip->isPlaying());
    EXPECT_THROW(static_cast<void>(pond().feature<Frog>()), std::exception);

    // Long enough for the 0.5 s timer to have fired, and short enough that the 2 s tween, 1.2 s
    // old by then, would still be moving the ball.
    player.wait(1);
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_EQ(meadow().ball->x(), ballX);
    EXPECT_EQ(sensors().hitTestSensor(kLeaf)->name(), "BG");
}

TEST_F(ScenePartTest, EventsReachItOnlyWhileItIsOpenAndOpenedAgainItWorks) {
    pond().open();
    player.wait(0.6);
    EXPECT_THAT(poke(), ElementsAre("timer", "label", "tap", "drop", "walk to 2", "enter P2", "walk to 0"));

    pond().close();
    // The first round left him at 2; he has to start from 1 again for the tap on P2 to make him
    // walk.
    gnome().moveToWaypoint(1);
    EXPECT_THAT(poke(), ElementsAre("dispose"));

    pond().open();
    // With no frog to take it, the last order of the closed round sent him off towards 0.
    gnome().moveToWaypoint(1);
    player.wait(0.6);
    EXPECT_THAT(poke(), ElementsAre("timer", "label", "tap", "drop", "walk to 2", "enter P2", "walk to 0"));
    EXPECT_TRUE(sensors().getSensor("Lekno"));
    EXPECT_TRUE(pond().clip->isPlaying());
    EXPECT_EQ(timesNoted("Kvak"), 1);
}

TEST_F(ScenePartTest, ItMayBeClosedAndOpenedAgainFromOneOfItsOwnHandlers) {
    pond().open();
    player.wait(0.1);
    meadow().onAnimLabel(nullptr, "Skok");
    ASSERT_TRUE(pond().isOpen());
    // Both words come from the first frog. The second one's timer has only just started, so it is
    // not heard yet.
    EXPECT_THAT(takeHeard(), ElementsAre("dispose", testing::StartsWith("jumped after")));
    player.wait(0.6);
    // A single "timer" shows that the first frog's, 0.1 s old when it was closed, never fires.
    EXPECT_THAT(poke(), ElementsAre("timer", "label", "tap", "drop", "walk to 2", "enter P2", "walk to 0"));
}

} // namespace
} // namespace q3
