#pragma once

#include "assets/Assets.h"
#include "engine/Engine.h"
#include "game/core/Scene.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace q3 {

/// A plain scene that notes what it is told. Its hotspots are "Bell" at the left edge, "Tree" half under
/// "Bush", the disabled "Gate" on top of "Bush", and "P0" to "P2".
class Yard : public Scene {
public:
    void onInit() override;
    void updateParalax(double passedTime) override;
    void onTouchSensor(TouchEvent& event) override;
    void onAnimLabel(DisplayObject*, std::string_view label) override { heard.emplace_back(label); }
    void onAddNamedObject(DisplayObject& object) override { heard.push_back(object.name()); }
    void onMusicEnded(std::string_view name) override { heard.emplace_back(name); }
    void onContinueMusic() override { heard.emplace_back("continue"); }

    /// Labels, named objects, music notices and tapped hotspots.
    std::vector<std::string> heard;
    std::string entryTag;

private:
    void onEnterFrame(double passedTime) override;

    Ref<Container> mLayer;
    Point mPressed;
};

/// The packs of tests/app/packs with the real shared pack. The title's planet leads to "Domek"; that,
/// "Louka", "Pahyl" and "Mesicek" are yards.
PlayerOptions fixtureGame(PixelSize size = {1920, 1080}, Graphics graphics = Graphics::Null);

class AppTest : public GameTest {
protected:
    AppTest() : GameTest(fixtureGame()) {}

    Yard& yard() { return dynamic_cast<Yard&>(player.scene()); }

    /// Goes there, waits out the fade and forgets what the yard has heard.
    void enter(std::string_view level) {
        player.goTo(level);
        player.waitForFade();
        yard().heard.clear();
    }

    int framesUntil(const std::function<bool()>& condition) {
        const auto start = engine().frame();
        player.waitUntil("the condition holds", condition);
        return static_cast<int>(engine().frame() - start);
    }
};

} // namespace q3
