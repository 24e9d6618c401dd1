/*
 * Enters "Domek" under different tags and checks where the gnome stands, whether he walks and
 * shows, which way the camera looks, and where the covers hang. Porch stands in as the level's
 * scene and does its work in onInit: it builds the layers, hands its entries to arrive, then
 * finishes with the framing asked for. That framing is a static that has to be set before the
 * level is entered, since onInit reads it once.
 */
#include "AppTest.h"
#include "scenes/kit/Kit.h"
#include "state/States.h"

namespace q3 {
namespace {

using testing::ElementsAre;

enum class Framing { Plain, TopRemovedAndDeepBottom, None };

/// A yard with three ways in and three waypoints along its ground (0 on the left). It notes what its entries
/// set up, and frames itself as the test asks.
class Porch final : public ScriptedScene {
public:
    void onInit() override {
        ScriptedScene::onInit();
        ground = addLayer();
        front = addLayer();
        ground->addChild(takeGnome(*ground));
        // The set-up of a row runs before its .at is applied: Gate's moves the gnome to 1, yet he
        // starts from 0 and walks to 2. Chimney has no .at, so he stays at 1, where its set-up put
        // him.
        arrive({{.tag = "Gate",
                 .setUp =
                     [this] {
                         notes.emplace_back("opens the gate");
                         gnome().moveToWaypoint(1);
                     },
                 .at = 0,
                 .walkTo = 2,
                 .view = StartView::LeftEnd},
                {.tag = "Roof", .at = 2, .view = StartView::RightEnd},
                {.tag = "Chimney",
                 .setUp =
                     [this] {
                         notes.emplace_back("slides down");
                         gnome().moveToWaypoint(1);
                     }}},
               [this] {
                   // Runs when no row has the tag, as with "Load" or an empty one.
                   notes.emplace_back("resumes");
                   gnome().moveToSavedWaypoint();
               });
        switch (framing) {
        case Framing::Plain: return finishInit(*ground);
        case Framing::TopRemovedAndDeepBottom:
            return finishInit(*ground,
                              {.top = TopCover::Removed,
                               .bottom = BottomCover{*front, {.y = 2160, .pivotX = 200, .width = 2320}}});
        case Framing::None: return finishInit(kUnframed);
        }
    }

    // Static because the scene is created by the game during goTo, so a test has no object to set
    // it on beforehand.
    static inline Framing framing = Framing::Plain;
    Ref<Container> ground;
    Ref<Container> front;
    std::vector<std::string> notes;
};

class SceneEntry : public GameTest {
protected:
    // At 4 : 3 the camera has room to pan sideways.
    SceneEntry() : GameTest(options()) {}
    // The static outlives the test, so it is put back here, even after a failed check.
    ~SceneEntry() override { Porch::framing = Framing::Plain; }

    // The result is the current scene. Take a new one after another entry instead of using the old
    // reference.
    Porch& enter(std::string_view tag) {
        player.goTo("Domek", tag);
        player.waitForLevel("Domek");
        return dynamic_cast<Porch&>(player.scene());
    }

private:
    static PlayerOptions options() {
        PlayerOptions game = fixtureGame({1440, 1080});
        game.scenes.add<Porch>("Domek");
        return game;
    }
};

TEST_F(SceneEntry, TheRowOfTheEntryTagPlacesTheGnomeAndAimsTheCamera) {
    enum class Side { Left, Middle, Right };
    const struct {
        std::string_view tag;
        std::vector<std::string> notes;
        int waypoint;
        bool walks;
        bool shown;
        Side camera;
    } cases[] = {
        {"Gate", {"opens the gate"}, 0, true, true, Side::Left},
        {"Roof", {}, 2, false, true, Side::Right},
        {"Chimney", {"slides down"}, 1, false, false, Side::Middle},
        {"Load", {"resumes"}, 2, false, false, Side::Middle},
        {{}, {"resumes"}, 2, false, false, Side::Middle},
    };
    for (const auto& [tag, notes, waypoint, walks, shown, side] : cases) {
        // Sets the saved waypoint for the rows that resume, which are expected at 2.
        states().skretFromId = states().skretToId = 2;
        Porch& porch = enter(tag);
        EXPECT_EQ(porch.notes, notes) << tag;
        EXPECT_EQ(gnome().WPCurrentId(), waypoint) << tag;
        EXPECT_EQ(gnome().isWalking(), walks) << tag;
        // He is expected to show only where the row has an .at. Set-ups that place him themselves
        // leave him hidden unless they also show him.
        EXPECT_EQ(gnome().visible(), shown) << tag;
        // The focus is positive when the view is at the left end and negative at the right. It
        // stays at zero for an entry that names no view.
        const double x = porch.camera().spring.focusX;
        EXPECT_EQ(x > 0 ? Side::Left : x < 0 ? Side::Right : Side::Middle, side) << tag;
    }
}

TEST_F(SceneEntry, AWalkInGoesOnToItsNextWaypoint) {
    enter("Gate");
    // The level is ready while he is still on his way from 0, so the arrival is awaited
    // separately.
    player.waitForArrival(2);
}

TEST_F(SceneEntry, TheCoversFrameTheSceneAsItAsks) {
    Porch& plain = enter("Roof");
    EXPECT_EQ(plain.covers().layerBoky()->parent(), &plain);
    EXPECT_EQ(plain.covers().krytkaTop().parent(), plain.covers().layerBoky().get());
    EXPECT_EQ(plain.covers().krytkaBottom().parent(), nullptr);

    Porch::framing = Framing::TopRemovedAndDeepBottom;
    Porch& deep = enter("Roof");
    EXPECT_EQ(deep.covers().krytkaTop().parent(), nullptr);
    EXPECT_EQ(deep.covers().krytkaBottom().parent(), deep.front.get());
    player.resize({1280, 720});
    // The pivot of 200 moves the left edge from 0 to -200, while y and width are as the scene gave
    // them. The bounds are in the layer's own coordinates, so the smaller window does not change
    // them.
    EXPECT_EQ(deep.covers().krytkaBottom().bounds(deep.front.get()), (Rect{-200, 2160, 2320, 100}));

    Porch::framing = Framing::None;
    Porch& bare = enter("Roof");
    EXPECT_EQ(bare.covers().layerBoky()->parent(), nullptr);
    // Roof has a row but no set-up, so neither a set-up nor the resume leaves a note.
    EXPECT_THAT(bare.notes, ElementsAre());
}

} // namespace
} // namespace q3
