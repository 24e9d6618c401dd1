/*
 * Builds the potato cave: two layers behind, then the cave itself, with tubers, bee and gnome
 * stacked among the pictures. The order of the calls in onInit is the drawing order, so moving one
 * changes what hides what. Once the holders and hotspots exist, the bee and the tuber puzzle are
 * added on top of them and the waypoint handlers are tied to the puzzle. Only then is the gnome
 * placed, as the last steps depend on where he stands.
 */
#include "scenes/termite/brambory/Brambory.h"

#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/brambory/Bee.h"
#include "scenes/termite/brambory/Layout.h"
#include "scenes/termite/brambory/Soundtrack.h"
#include "scenes/termite/brambory/Tubers.h"
#include "state/States.h"

namespace q3 {

using namespace brambory;

namespace {

constexpr std::string_view kPictures = "Brambory/Brambory/";
constexpr double kBackScale = 2;
constexpr double kCrawlFps = 90;
constexpr double kExitFadeSeconds = 1.5;
constexpr double kP5Rotation = -1.0122733892935167;

// Layer 1 from the back: the cave's walls, then the tubers and their caps in front of one another.
constexpr Picture kWalls[] = {
    {"ChodbaA", {{374, 133}}}, {"ChodbaB", {{1182, 242}}}, {"Jeskyne", {{526, 165}}}};
constexpr Picture kBackCaps[] = {{"Hliza7KrytkaSpodek", {{1026, 578}}},
                                 {"Hliza6KrytkaSpodek", {{864, 626}}},
                                 {"Hliza5KrytkaSpodek", {{681, 503}}},
                                 {"Hliza7KrytkaVrch", {{1038, 300}}},
                                 {"Hliza68KrytkaVrch", {{822, 185}}}};
constexpr Picture kCorridorShadows[] = {{"ChodbaBStin", {{1123, 207}}}, {"ChodbaAStin", {{345, 82}}}};
constexpr Picture kFrontCaps[] = {{"Hliza4KrytkaSpodek", {{545, 396}}},
                                  {"Hliza3KrytkaSpodek", {{1119, 565}}},
                                  {"Hliza2KrytkaSpodek", {{921, 697}}},
                                  {"Hliza1KrytkaSpodek", {{764, 684}}},
                                  {"KrytkaHlavniStin", {{553, -60}}}};

// The tubers' holders, A to H.
constexpr Point kTuberPlaces[] = {{1112, 353}, {1024, 354}, {934, 274}, {871, 257},
                                  {817, 268},  {760, 180},  {700, 191}, {574, 129}};
constexpr Point kBeePlace{969.05, 619.3};

// The perches and the tubers' spots start disabled, unlike the waypoints. Bee switches on the
// perch where it rests and finds it by name, so Cm1 to Cm4 must match the names it builds.
constexpr Hotspot kHotspots[] = {
    {"P0", {533, 259, 246, 461}, Cursor::Walk},
    {"P1", {778, 283, 208, 461}, Cursor::Walk},
    {"P2", {986, 293, 132, 461}, Cursor::Walk},
    {"P3", {1120, 321, 118, 399}, Cursor::Walk},
    {"P5", {1358, 659, 415, 109}, Cursor::Walk, Enabled, kP5Rotation},
    {"P4", {1223, 666, 198, 115}, Cursor::Walk},
    {"P6", {1618, 245, 198, 129}, Cursor::Walk},
    {"P7", {1752, 176, 168, 201}, Cursor::WalkRight},
    // The bee's four perches.
    {"Cm1", {678, 523, 72, 70}, Cursor::Button, Disabled},
    {"Cm2", {1073, 489, 70, 68}, Cursor::Button, Disabled},
    {"Cm3", {1047, 341, 70, 68}, Cursor::Button, Disabled},
    {"Cm4", {923, 277, 67, 65}, Cursor::Button, Disabled},
    // Each tuber's, named by the height from which it pulls the tuber down.
    {"A1", {1130, 411, 77, 100}, Cursor::Button, Disabled},
    {"B1", {1040, 379, 68, 78}, Cursor::Button, Disabled},
    {"B2", {1042, 462, 68, 78}, Cursor::Button, Disabled},
    {"D1", {884, 313, 65, 106}, Cursor::Button, Disabled},
    {"D2", {888, 419, 65, 106}, Cursor::Button, Disabled},
    {"E1", {824, 419, 62, 83}, Cursor::Button, Disabled},
    {"F1", {778, 225, 73, 106}, Cursor::Button, Disabled},
    {"F2", {778, 405, 73, 106}, Cursor::Button, Disabled},
    {"G1", {710, 385, 75, 106}, Cursor::Button, Disabled},
    {"C1", {949, 313, 89, 119}, Cursor::Button, Disabled},
    {"C2", {953, 446, 89, 119}, Cursor::Button, Disabled},
};

// The holder joins the layer at once, still empty, so the moment of the call fixes its depth
// whatever clip it shows later.
ClipSlot& addHolder(Container& layer, Point at, std::string_view name) {
    ClipSlot& holder = *layer.emplaceChild<ClipSlot>(Placement{.at = at});
    holder.setName(name);
    return holder;
}

} // namespace

void Brambory::onInit() {
    ScriptedScene::onInit();
    setTapRule({.walkCursors = {Cursor::Walk, Cursor::WalkRight}});
    // The pan bounds of the cave do not follow the zoom.
    keepBoundsFixed();
    add<Soundtrack>();
    addBackLayers();

    Container& cave = addLayer();
    addImages(cave, kPictures, kWalls);
    Tubers::Holders tubers{};
    const auto hold = [&](char tuber) {
        // Turns the letter into an index from 0: 'E' gives 4, so its holder is named sprHlizaE and
        // stands at {817, 268}. The letters must run from A to H, as the table of places has eight
        // entries.
        const auto index = static_cast<std::size_t>(tuber - 'A');
        tubers.at(index) = &addHolder(cave, kTuberPlaces[index], std::string("sprHliza") + tuber);
    };
    // The holders are made in the order of their depth, not of their letters. Across the whole
    // method each of the eight letters comes once, so no pointer in tubers is left null when the
    // puzzle receives them.
    hold('E');
    addImage(cave, "Brambory/Brambory/Hliza8KrytkaSpodek", {{803, 566}});
    hold('B');
    hold('D');
    hold('G');
    addImages(cave, kPictures, kBackCaps);
    // Made before the gnome is added, so the bee stays behind him, and behind tubers H, F, C and A
    // as well.
    ClipSlot& beeHolder = addHolder(cave, kBeePlace, "sprCmelak");
    takeGnome(cave);
    // Puts him in the middle of the stack: in front of tubers E, B, D and G, and behind the other
    // four and the front caps.
    cave.addChild(gnome());
    addImages(cave, kPictures, kCorridorShadows);
    addAnimation(cave, "OparAnim", {682, 266});
    hold('H');
    hold('F');
    hold('C');
    hold('A');
    addImages(cave, kPictures, kFrontCaps);
    // Must come before the features below, which tie their handlers to these hotspots by name and
    // switch them on and off.
    addHotspots(cave, kHotspots);

    gnome().changeKrokSound(Ground::Drevo);
    gnome().FPS_Crawl = kCrawlFps;
    // The bee comes first because the puzzle takes a reference to it. The bee needs the puzzle
    // only later, when it crawls out, and looks it up then.
    Bee& bee = add<Bee>(beeHolder);
    Tubers& puzzle = add<Tubers>(tubers, bee);
    puzzle.showHeights();
    onEnter("P3", [&puzzle] { puzzle.initHlizySensors(); });
    // Walking from P3 to a waypoint numbered up to kCaveMouth leaves the tubers' hotspots as they
    // are; only one beyond it switches them off.
    onLeave("P3", [&puzzle](int toward) {
        if (toward > kCaveMouth)
            puzzle.disableHotspots();
    });
    onEnter("P6", [] { sensors().enableSensor("P7"); });
    add<Exit>(ExitSite{.edge = kChuteEdge,
                       .inside = {kCorridorEnd},
                       .level = "Skluzavka",
                       .tag = "Brambory",
                       .trigger = ExitSite::Trigger::InsideLeft,
                       .fadeSeconds = kExitFadeSeconds},
              Soundtrack::leave);

    // Comes before the test below, which reads the waypoint he was given.
    placeGnome();
    // The handler on P3 serves a gnome who walks there; this serves a scene that opens with him
    // already in the cave.
    if (inCave(gnome().WPCurrentId()))
        puzzle.initHlizySensors();
    // Waits until the puzzle has been added, since the bee's flight can end in a call to it.
    bee.start();
    finishInit(cave);
}

// Called before the cave's layer is added, so both layers lie behind it. The far one takes the
// smaller zoom and pan factors, 0.7 against 0.85, so it follows the camera less and seems deeper.
void Brambory::addBackLayers() {
    Container& far = addLayer({.zoom = 0.7, .panX = 0.7});
    addImage(far, "Brambory/BramboryBack/Plan3", {{-142, 248}, kBackScale});
    addAnimation(far, "TermitiPlan3", {0, 0});
    Container& near = addLayer({.zoom = 0.85, .panX = 0.85});
    addImage(near, "Brambory/BramboryBack/Plan2", {{93, 102}, kBackScale});
    addAnimation(near, "TermitiPlan2", {0, 0});
}

/// From the chute he crawls in to 6; its edge comes on once he is there. In the corridor he stays on all
/// fours.
void Brambory::placeGnome() {
    // The entry applies when he comes from the chute; the second function handles the other
    // arrivals and puts him back at his saved waypoint.
    arrive({{.tag = "Skluzavka",
             .setUp =
                 [] {
                     // Keeps the way back to the chute shut while he crawls in; entering P6 opens
                     // it again.
                     sensors().disableSensor(waypointName(kChuteEdge));
                     gnome().forceCrawl();
                 },
             .at = kChuteEdge,
             .walkTo = kCorridorEnd}},
           [] {
               if (!inCave(states().skretFromId))
                   gnome().forceCrawl();
               gnome().moveToSavedWaypoint();
               gnome().show();
           });
    // Follows the placing, so the camera starts on him where he now stands, without a pan.
    focusOnSkritek(Motion::AtOnce);
}

} // namespace q3
