/*
 * Supplies a small scene with a gnome, a few hotspots and a flute spot, and a fixture that starts
 * the game in it. What is picked up, dropped or played is written to `events` in the order it
 * happens, and tests compare that list. Glade replaces the level "Domek", so the fixture registers
 * it before the game is made and then goes there.
 */
#pragma once

#include "../AppTest.h"
#include "scenes/kit/FluteSpot.h"
#include "scenes/kit/Kit.h"

namespace q3 {

/// A scene that takes the knife on "Tree" and has a flute spot "Spirit" at waypoint 2. The gnome starts at 1.
class Glade final : public ScriptedScene {
public:
    void onInit() override {
        ScriptedScene::onInit();
        layer = addLayer();
        addHotspots(*layer, kHotspots);
        // Made here and not with the scene, because it needs the layer, which exists only from
        // onInit() on.
        spot.emplace(*this, *layer, heard, kSpot,
                     FluteHooks{.listen = [this] { events.emplace_back("listen"); },
                                .play = [this] { events.emplace_back("play"); },
                                .summon = [this] { events.emplace_back("played"); }});
        spot->open();
        answerDrops();
        // Passes the spot's answer on, so the spot alone decides whether the flute is taken.
        onDrop(Items::fletna, [this](const Drop& drop) { return spot->take(drop); });
        layer->addChild(takeGnome(*layer));
        gnome().moveToWaypoint(1);
        gnome().show();
        finishInit(*layer);
    }

    Ref<Container> layer;
    std::optional<FluteSpot> spot;
    // Handed to the spot, which sets it by the time the gnome listens.
    bool heard = false;
    /// Pick-ups, drops and flute actions.
    std::vector<std::string> events;

private:
    static constexpr Hotspot kHotspots[] = {
        {"Tree", {600, 0, 200, 500}},
        {"Spirit", {1400, 500, 200, 200}},
        {"P1", {800, 700, 200, 300}},
    };
    // "Spirit" has to match the name in kHotspots. Listening and playing last one second each.
    inline static const FluteRow kSpot{.marker = "Spirit",
                                       .at = {1500, 600},
                                       .hotspots = {"Spirit"},
                                       .stands = {{2, kLeft}},
                                       .listening = {.ms = 1000},
                                       .playing = {.ms = 1000}};

    void answerDrops() {
        onPickUp({Items::kudla, Items::sem},
                 [this](IItem& item) { events.push_back("took " + item.name()); });
        // Each drop is noted, taken or not: the key on "Tree" adds its line and still returns
        // false, and only the knife there returns true.
        onDrop({Items::kudla, Items::klic, Items::sem}, [this](const Drop& drop) {
            events.push_back(drop.item.name() + " on " + drop.target.name());
            return drop.item.name() == Items::kudla && drop.on("Tree");
        });
    }
};

/// The game in a `Glade`, which is the level "Domek".
class GladeTest : public GameTest {
protected:
    explicit GladeTest(DeviceFacts device = {}) : GameTest(options(std::move(device))) {}

    void SetUp() override {
        GameTest::SetUp();
        player.goTo("Domek");
        player.waitForFade();
    }

    // Throws if the current scene is not a Glade, for instance after a test has gone to another
    // level.
    Glade& glade() { return dynamic_cast<Glade&>(player.scene()); }

private:
    // Static, because it runs before the base class is constructed.
    static PlayerOptions options(DeviceFacts device) {
        PlayerOptions game = fixtureGame();
        game.device = std::move(device);
        game.scenes.add<Glade>("Domek");
        return game;
    }
};

} // namespace q3
