/*
 * Sets up an obstacle-course level and the fixture that the gnome tests build on. Course hooks
 * into the gnome's callbacks, turns what they report into short strings in events, and passes each
 * string to onEvent while a test has one set. CourseTest registers that scene under a real level's
 * name and opens it before each test. Its helpers then send orders, wait for an event or wait
 * until the gnome has come to rest.
 */
#include "CourseTest.h"

#include <algorithm>

namespace q3 {

void Course::onInit() {
    Scene::onInit();
    const auto layer = emplaceChild<Container>();
    layer->setPivot(960, 540);
    Skritek& gnome = global().getSkretAnim();
    setAnimSkret(&gnome);
    layer->addChild(gnome);
    gnome.init(
        scope(), [this](std::string_view label) { note(fmt::format("enter {}", label)); },
        [this](std::string_view label, int to) { note(fmt::format("leave {} for {}", label, to)); });
    gnome.setOnWPActionCallback(scope(), [this](int id, std::string_view action) { onWPAction(id, action); });
    gnome.moveToSavedWaypoint();
    gnome.show();
}

void Course::onAnimLabel(DisplayObject*, std::string_view label) {
    // FletnaStart2 passes as well as FletnaStart, and so do labels such as onPcik. Idle labels
    // such as _Nuda1 are dropped, or they would upset the exact event lists that tests expect.
    if (label.starts_with("FletnaStart") || label == "NaslouchaStart" ||
        (label.starts_with("on") && label != "onZatmeni"))
        note(std::string(label));
}

void Course::onWPAction(int wpId, std::string_view action) {
    note(fmt::format("{} at {}", action, wpId));
}

void Course::onPlayFlueteComplete(int waypoint) {
    note(fmt::format("played at {}", waypoint));
}

void Course::onListenFlueteEnding(int waypoint) {
    note(fmt::format("listening ends at {}", waypoint));
}

void Course::onListenFlueteComplete(int waypoint) {
    note(fmt::format("listened at {}", waypoint));
}

void Course::note(const std::string& event) {
    events.push_back(event);
    // Calls a copy, because a handler may clear onEvent while it runs, which would destroy the
    // function being executed.
    if (const auto handler = onEvent)
        handler(event);
}

PlayerOptions CourseTest::options() {
    static DiskFileSystem disk;
    PlayerOptions options{.data = DataFolder(disk, QUENLITH_COURSE_DATA), .framesPerDraw = 64, .scenes = {}};
    options.scenes.add<Scene>("Vesmir");
    options.scenes.add<Course>(Course::kLevel);
    return options;
}

void CourseTest::SetUp() {
    GameTest::SetUp();
    player.goTo(Course::kLevel);
    // Drops whatever his arrival wrote down, so that a test starts with an empty list.
    takeEvents();
}

Point CourseTest::placeOf(int waypoint) {
    constexpr std::array<Point, Course::kWaypoints> kPlaces{{{100, 900},
                                                             {300, 900},
                                                             {700, 900},
                                                             {850, 780},
                                                             {700, 700},
                                                             {700, 600},
                                                             {900, 600},
                                                             {1020, 600},
                                                             {1120, 560},
                                                             {1300, 560},
                                                             {1400, 560},
                                                             {1410, 300},
                                                             {1500, 200},
                                                             {1800, 200},
                                                             {1900, 230},
                                                             {130, 1007},
                                                             {500, 100}}};
    return kPlaces.at(waypoint);
}

void CourseTest::order(int waypoint) {
    // An order 0.25 seconds after the last is still refused, one after 0.3 is taken.
    player.wait(0.3);
    gnome().onSensorPressed(waypoint);
}

int CourseTest::rest() {
    int stillFrames = 0;
    player.waitUntil("the gnome rests", [&, last = Point()]() mutable {
        const bool still = std::exchange(last, feet()) == feet() && gnome().walkType() == WalkType::Idle &&
                           gnome().atPosition() >= 0 && !gnome().firstWaypoint();
        stillFrames = still ? stillFrames + 1 : 0;
        // Five still checks in a row are needed, and one that fails starts the count again, so a
        // short pause between two moves does not pass for rest.
        return stillFrames > 4;
    });
    EXPECT_EQ(feet(), placeOf(gnome().atPosition())) << gnome().describe();
    EXPECT_TRUE(gnome().instance()->isPlaying()) << gnome().describe();
    return gnome().atPosition();
}

void CourseTest::waitFor(const std::string& event) {
    // Searches the whole list, so an event from earlier in the test ends the wait at once. Call
    // takeEvents() first to wait for a repeat.
    player.waitUntil(event, [&] { return std::ranges::count(course().events, event) > 0; });
}

} // namespace q3
