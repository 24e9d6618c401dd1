#include "drive/NameCheck.h"
#include "AppTest.h"
#include "scenes/kit/Kit.h"

namespace q3::lawn {
namespace {

using testing::UnorderedElementsAre;

/// Listens for one name of each kind that the fixture pack has, and one that it lacks.
class Listener final : public Feature {
public:
    explicit Listener(ScriptedScene& scene) : Feature(scene) {
        onLabel({"Otoceno", "Nikdy"}, [] {});
        onPlaced({"Kormidlo", "Nikdo"}, [] {});
        onTap({"Bell", "Zvon"}, [] {});
        onEnter({"P1", "Nikam"}, [] {});
    }
};

/// Waypoint 1 stands inside its hotspot, waypoint 2 far from its own; the hotspot of waypoint 3, which the
/// level lacks, is parked off the picture.
class Lawn final : public ScriptedScene {
public:
    void onInit() override {
        ScriptedScene::onInit();
        Container& ground = addLayer();
        addHotspots(ground, kHotspots);
        add<Listener>();
        ground.addChild(takeGnome(ground));
        gnome().moveToWaypoint(1);
        gnome().show();
        finishInit(ground);
    }

private:
    static constexpr Hotspot kHotspots[] = {
        {"Bell", {300, 400, 300, 300}},
        {"P1", {800, 800, 200, 200}},
        {"P2", {100, 100, 100, 100}},
        {"P3", {2052, 575, 34, 38}},
    };
};

PlayerOptions withLawn() {
    PlayerOptions game = fixtureGame();
    game.scenes.add<Lawn>("Domek");
    return game;
}

class NameCheck : public GameTest {
protected:
    NameCheck() : GameTest(withLawn()) {}
};

TEST_F(NameCheck, NamesEachFeatureThatListensForWhatCannotCome) {
    player.goTo("Domek");
    const std::vector<std::string> unknown = findUnknownNames();
    EXPECT_THAT(
        unknown,
        UnorderedElementsAre(
            "lawn::(anonymous namespace)::Listener: label \"Nikdy\" comes from no loaded pack",
            "lawn::(anonymous namespace)::Listener: placed name \"Nikdo\" is placed by no loaded "
            "timeline",
            "lawn::(anonymous namespace)::Listener: hotspot \"Zvon\" is not among the scene's hotspots",
            "lawn::(anonymous namespace)::Listener: walk label \"Nikam\" is not on the gnome's way",
            testing::StartsWith("walk hotspot \"P2\" at (100, 100, 100, 100) does not lie over "
                                "waypoint 2")));
}

} // namespace
} // namespace q3::lawn
