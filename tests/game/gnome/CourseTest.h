#pragma once

#include "assets/animation/TextureAnim.h"
#include "game/core/Scene.h"
#include "game/gnome/Skritek.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace q3 {

/// The scene of the obstacle course in packs/. It writes down what the gnome tells it.
class Course final : public Scene {
public:
    /// Only the game's own levels can be loaded, so the course borrows the name of one.
    static constexpr std::string_view kLevel = "Mustek";
    static constexpr int kWaypoints = 17;
    static constexpr int kIsland = 16;

    void onInit() override;
    void onAnimLabel(DisplayObject* anim, std::string_view label) override;
    void onWPAction(int wpId, std::string_view action) override;
    void onPlayFlueteComplete(int waypoint) override;
    void onListenFlueteEnding(int waypoint) override;
    void onListenFlueteComplete(int waypoint) override;

    /// "enter P1", "leave P1 for 2", "Dig at 2", "played at 2", a flute label...
    std::vector<std::string> events;
    /// Called with each event, from inside the gnome's callback.
    std::function<void(const std::string&)> onEvent;

private:
    void note(const std::string& event);
};

/// The gnome stands on waypoint 1 of the course, facing right.
class CourseTest : public GameTest {
protected:
    CourseTest() : GameTest(options()) {}
    void SetUp() override;

    static PlayerOptions options();
    /// The waypoints as the manifest places them.
    static Point placeOf(int waypoint);

    Skritek& gnome() { return player.gnome(); }
    Course& course() { return dynamic_cast<Course&>(player.scene()); }
    Point feet() { return gnome().instance()->position(); }
    std::vector<std::string> takeEvents() { return std::exchange(course().events, {}); }
    /// A player's order, late enough after the last to be taken.
    void order(int waypoint);
    /// Waits until he has been idle for a while, and expects that to be on the very spot of his waypoint.
    int rest();
    void waitFor(const std::string& event);
};

} // namespace q3
