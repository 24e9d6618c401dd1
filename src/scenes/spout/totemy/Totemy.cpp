/*
 * Sets up the totems' scene from picture tables and then leaves it to handlers. The back, ground
 * and front builders fill seven parallax layers, and within a layer the order of the calls decides
 * what covers what. The walk, camera and exit handlers are registered next, and only then is the
 * gnome put in by the way he came or at his saved waypoint. From there his steps drive the scene:
 * handlers for entering and leaving waypoints change his depth, his controls and the camera. They
 * share the gnome's focus flag and the camera's zoom switch, which one handler turns off and
 * another must turn on again.
 */
#include "scenes/spout/totemy/Totemy.h"

#include "assets/timeline/TimelineMovie.h"
#include "game/core/Screen.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/DepthBands.h"
#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/spout/totemy/Crabs.h"
#include "scenes/spout/totemy/Hermits.h"
#include "scenes/spout/totemy/Layout.h"
#include "scenes/spout/totemy/Lift.h"
#include "scenes/spout/totemy/Puffs.h"
#include "scenes/spout/totemy/Smoke.h"
#include "scenes/spout/totemy/Soundtrack.h"
#include "scenes/spout/totemy/TotemSpirits.h"
#include "state/States.h"

namespace q3 {

using namespace totemy;

namespace {

// Folder prefixes for addImages: layers 6 to 3 take their pictures from the first, layers 2 to 0
// from the second.
constexpr std::string_view kFar = "Totemy/Totemy1/";
constexpr std::string_view kNear = "Totemy/Totemy2/";

/// Each layer's parallax, from the front (0) to the back (6): the same for its scale and its pan.
constexpr std::array<double, 7> kFactors{1.3, 1.12, 1, 0.93, 0.88, 0.81, 0.71};

constexpr double kSlopeScale = 1.000030517578125;
constexpr double kSlopeTurn = -0.08727178892189666;

constexpr Picture kLayer6[] = {{"Plan6", {{-40, 402}}}};
constexpr Picture kLayer5[] = {{"Plan5Opar", {{-1, 530}, 2}}, {"Plan5", {{376, 419}}}};
constexpr Picture kTower2[] = {{"Vez2", {{561, 373}}}};
// The three slopes share one scale and one turn, so a change to either constant must suit all of
// them.
constexpr Picture kSlopes[] = {{"Plan4C", {{1412.15, 397.2}, kSlopeScale, kSlopeTurn}},
                               {"Plan4B", {{1580.55, 532.05}, kSlopeScale, kSlopeTurn}},
                               {"Plan4A", {{-55.05, 596.85}, kSlopeScale, kSlopeTurn}}};
constexpr Picture kLayer4Covers[] = {
    {"Krytka19", {{992, 509}}}, {"Krytka18", {{1444, 395}}}, {"Komin", {{162, 436}}}};
constexpr Picture kLayer3[] = {{"Plan3B", {{1219, 445}}}, {"Plan3A", {{-40, 515}}}};
// Carries its whole path, since it goes to addDragonHead and not through addImages with a folder
// prefix.
constexpr Picture kDragonHead{"Totemy/Totemy1/DrakHlavaA", {{1737, 662}}};
constexpr Picture kLayer3Covers[] = {{"Krytka17", {{1686, 447}}}, {"Krytka16", {{86, 577}}}};

// The ground's pictures are cut into small groups because the crabs, the hermits, the lift and the
// gnome go in between them. Their order is set in buildGround, not here.
constexpr Picture kGround[] = {{"Plan2", {{0, 484}}}};
constexpr Picture kBehindTotems[] = {{"Krytka14", {{1487, 579}}},
                                     {"Krytka13", {{1302, 548}}},
                                     {"Krytka12", {{1112, 567}}},
                                     {"Vez1ZadniNohy", {{461, 429}}}};
constexpr Picture kTowerFront[] = {
    {"Krytka10", {{365, 725}}}, {"Krytka9", {{1012, 655}}}, {"Vez1", {{379, 241}}}};
// The last picture of this group ends up as the anchor of the gnome's front depth, so adding one
// after it moves that depth too.
constexpr Picture kBeforeFront[] = {{"Krytka11", {{789, 817}}}, {"Krytka8", {{1771, 863}}}};
constexpr Picture kCover7[] = {{"Krytka7", {{1438, 848}}}};
constexpr Picture kCovers6To5B[] = {{"Krytka6", {{1293, 878}}}, {"Krytka5B", {{936, 826}}}};
constexpr Picture kCovers5ATo3B[] = {{"Krytka5A", {{936, 828}}}, {"Krytka3B", {{160, 848}}}};
constexpr Picture kCover3A[] = {{"Krytka3A", {{203, 850}}}};
constexpr Picture kCover4B[] = {{"Krytka4B", {{400, 917}}}};
constexpr Picture kFrontCovers[] = {{"Krytka4A", {{439, 940}}},
                                    {"Krytka15", {{1773, 901}}},
                                    {"Krytka2", {{1420, 960}}},
                                    {"Krytka1", {{1191, 989}}}};

constexpr Picture kLayer1[] = {{"Plan1C", {{1212, 744}}}, {"Plan1A", {{-25, 942}}}};
constexpr Picture kLayer0[] = {{"Plan1B", {{550, 885}}}};

// Rows overlap, so their order counts: a later one lies above an earlier one. "P18", from x 893 to
// 996, covers parts of both "P5", which ends at 933, and "P6", which begins at 932.
constexpr Hotspot kWalkHotspots[] = {
    {"P0", {0, 734, 210, 272}, Cursor::WalkLeft},
    {"P1", {197, 724, 109, 272}},
    {"P2", {305, 767, 127, 272}},
    {"P3", {432, 796, 151, 272}},
    {"P4", {583, 796, 171, 272}},
    {"P5", {754, 796, 179, 256}},
    {"P6", {932, 767, 259, 272}},
    {"P7", {1191, 767, 205, 272}},
    {"P8", {1396, 767, 177, 272}},
    {"P9", {1572, 767, 157, 272}},
    {"P11", {1753, 631, 168, 400}, Cursor::WalkRight},
    {"P22", {1727, 605, 111, 428}},
    {"P17", {1515, 495, 213, 272}},
    {"P16", {1425, 465, 89, 272}},
    {"P15", {1269, 453, 156, 272}},
    {"P14", {1108, 453, 161, 272}},
    {"P13", {981, 473, 127, 272}},
    {"P12", {800, 524, 179, 272}},
    {"P18", {893, 767, 103, 89}},
    {"P21", {654, 595, 146, 201}},
    {"P19", {432, 595, 202, 180}},
};
/// The rows of "P11" and "P22": on a narrow screen the way to the spouts lies above the stop before it.
constexpr std::size_t kSpoutsRow = 10;

/// The totems' places by height, from the highest (0) down.
constexpr std::array<std::array<Point, 7>, 3> kTotemPlaces{{
    {{{1084, 155}, {1090, 198}, {1092, 247}, {1096, 285}, {1097, 319}, {1100, 363}, {1102, 404}}},
    {{{1316, 159}, {1314, 197}, {1313, 232}, {1312, 270}, {1311, 309}, {1310, 349}, {1308, 389}}},
    {{{1536, 186}, {1535, 230}, {1530, 275}, {1526, 315}, {1521, 355}, {1517, 392}, {1514, 434}}},
}};

constexpr BottomPlacement kBottom{kGameHeight, 0};
constexpr double kExitFadeSeconds = 1.5;
/// On screens narrower than this the camera turns to the way up to the spouts.
constexpr double kNarrowAspect = 1.7;
constexpr double kTotemsSlowness = 2;
constexpr double kTotemsZoomSlowness = 3;
/// Leaving the ledge, the camera keeps at least this zoom.
constexpr double kLedgeZoom = 0.2;

// The names "Krater" and "Sopouchy" are also the tags by which placeGnome tells where he arrives
// from.
constexpr WayOut kWaysOut[] = {{kCraterEdge, kCraterStop, "Krater", "Totemy"},
                               {kSpoutsEdge, kSpoutsPath, "Sopouchy", "Totemy"}};

} // namespace

// The order matters: the spirits need the ground layer, the lift needs the depth bands, and the
// gnome can be placed only after buildGround has taken him into the layer and given him his bands.
void Totemy::onInit() {
    ScriptedScene::onInit();
    add<Soundtrack>();
    add<StarSky>();
    const Layers layers = addLayers();
    add<TotemSpirits>(layers[2]);
    DepthBands& depths = add<DepthBands>();
    // Braces evaluate their items from left to right, so the features are added in the order
    // written here.
    const Parts parts{depths, add<Lift>(depths), add<Crabs>(), add<Hermits>(), add<Puffs>()};

    buildBack(layers, parts.puffs);
    buildGround(layers[2], parts);
    buildFront(layers, parts.puffs);
    parts.crabs.addHotspots();

    addWalkLabels(depths);
    addCameraRules();
    addExits();
    placeGnome(depths, parts.lift);
    // Arriving on the ledge, he has passed none of the waypoints that turn the camera to the
    // totems, so the same view is set here, at once instead of by a slow move. It reads his
    // waypoint and so must follow placeGnome.
    if (const int at = gnome().WPCurrentId(); at >= kFirstTotemWaypoint && at <= kLastTotemWaypoint) {
        camera().focusTo(kTotemsView, Motion::AtOnce);
        gnome().isEnabledFocus = false;
        feature<TotemSpirits>().addKruhy();
    }
    // Started only now that each layer with vents has received its puffs.
    parts.puffs.start();

    finishInit(layers[2], {.top = TopCover::Removed, .bottom = BottomCover{layers[0], kBottom}});
    // The bottom cover is put into the front layer again after each resize, with the same
    // placement as at the start. The handler holds its own reference to that layer.
    onResized([this, front = Ref<Container>(layers[0])] { covers().putBottomInto(*front, kBottom); });
}

Totemy::Layers Totemy::addLayers() {
    Layers layers;
    // The test comes before the decrement, so the body sees 6 down to 0 and the unsigned counter
    // is not used after it wraps. The back layer is thus made first and the front one last.
    for (std::size_t layer = kFactors.size(); layer-- > 0;)
        layers.at.at(layer) = &addLayer({.zoom = kFactors.at(layer), .panX = kFactors.at(layer)});
    return layers;
}

// The numbers given to addSmoke and addTo are those of the layers. On layers 4 and 3 the puffs go
// in before the covers and the smoke after them, so the covers hide the feet of the puffs but not
// the smoke.
void Totemy::buildBack(const Layers& layers, Puffs& puffs) {
    addImages(layers[6], kFar, kLayer6);

    addImages(layers[5], kFar, kLayer5);
    addSmoke(5, layers[5]);

    Container& hills = layers[4];
    addImages(hills, kFar, kTower2);
    addAnimation(hills, "Prapor2", {729.75, 373}, {0.501, 0.501});
    addImages(hills, kFar, kSlopes);
    puffs.addTo(4, hills);
    addImages(hills, kFar, kLayer4Covers);
    addSmoke(4, hills);

    Container& rocks = layers[3];
    addImages(rocks, kFar, kLayer3);
    addDragonHead({Head::A, 5}, rocks, kDragonHead);
    puffs.addTo(3, rocks);
    addImages(rocks, kFar, kLayer3Covers);
    addSmoke(3, rocks);
}

/// The ground where the gnome walks, back to front, with his two places among its rocks.
void Totemy::buildGround(Container& layer, const Parts& parts) {
    addImages(layer, kNear, kGround);
    addTotems(layer);
    addImages(layer, kNear, kBehindTotems);
    // Added before the tower's front, the crabs and the gnome, so the walking areas lie beneath
    // them in the layer.
    addWalkHotspots(layer);
    TimelineMovie& platform = parts.lift.build(layer);
    addSmokeInFrontOf(platform);
    addAnimation(layer, "Lano", {567.55, 374.4});
    addImages(layer, kNear, kTowerFront);
    addAnimation(layer, "Prapor1", {522.25, 242.55});
    parts.crabs.add(1, layer);
    addImages(layer, kNear, kBeforeFront);
    // Must be read before the gnome joins the layer: at this moment the topmost child is the last
    // picture he may stand in front of. Whatever is added after him covers him in both bands.
    const Ref<DisplayObject> frontAnchor = layer.childAt(layer.numChildren() - 1);

    takeGnome(layer);
    gnome().setDirection(kLeft);
    parts.depths.addBand({.anchor = frontAnchor, .steps = 1});
    // The back band hangs on the lift's platform, so behind it he is also covered by the tower's
    // front, which was added later.
    parts.depths.addBand({.anchor = Ref<DisplayObject>(platform), .steps = 0});

    addImages(layer, kNear, kCover7);
    parts.crabs.add(4, layer);
    addImages(layer, kNear, kCovers6To5B);
    parts.crabs.add(3, layer);
    addImages(layer, kNear, kCovers5ATo3B);
    parts.crabs.add(0, layer);
    addImages(layer, kNear, kCover3A);
    parts.hermits.build(layer);
    addImages(layer, kNear, kCover4B);
    parts.crabs.add(2, layer);
    addImages(layer, kNear, kFrontCovers);
    parts.puffs.addTo(2, layer);
}

void Totemy::buildFront(const Layers& layers, Puffs& puffs) {
    addImages(layers[1], kNear, kLayer1);
    puffs.addTo(1, layers[1]);
    addSmoke(1, layers[1]);
    addImages(layers[0], kNear, kLayer0);
}

void Totemy::addWalkHotspots(Container& layer) {
    std::vector<Hotspot> rows(std::begin(kWalkHotspots), std::end(kWalkHotspots));
    // The table is constant, so a copy is changed. Swapping rows 10 and 11 puts "P11" after "P22",
    // and where they overlap, from x 1753 to 1838, the touch then goes to "P11".
    if (!global().screen().fullHD())
        std::swap(rows.at(kSpoutsRow), rows.at(kSpoutsRow + 1));
    addHotspots(layer, rows);
}

// A saved height must lie between 0 and 6, or at() throws. With height 3, totem 1 is the clip
// "Totem2" at (1312, 270).
void Totemy::addTotems(Container& layer) {
    const StatesTotemy& record = states().Totemy;
    for (int totem = 0; totem < 3; ++totem) {
        const auto index = static_cast<std::size_t>(totem);
        const Point at = kTotemPlaces.at(index).at(static_cast<std::size_t>(heightOf(record, totem)));
        addAnimation(layer, "Totem" + std::to_string(totem + 1), at);
    }
}

void Totemy::addWalkLabels(DepthBands& depths) {
    // Ends the forced run begun by runIn and gives the player control again; "P10" does the same
    // at the other side.
    onEnter("P1", [] {
        sensors().disableSensor("P1");
        gnome().setForceRun(false);
        gnome().setEnabled(true);
    });
    onLeave("P1", [](int next) {
        // On his way out to the crater the hotspot stays off, so he can't be called back to this
        // stop.
        if (next != kCraterEdge)
            sensors().enableSensor("P1");
    });
    onEnter("P10", [this] {
        gnome().setForceRun(false);
        gnome().setEnabled(true);
        // Undoes the zoom lock set by lookAtTheWayUp.
        camera().setZoomEnabled(true);
    });
    onEnter("P22", [] { sensors().disableSensor("P22"); });
    onLeave("P22", [] { sensors().enableSensor("P22"); });
    // One particular neighbour brings him to the front; any other next waypoint takes him behind.
    // This must agree with the test on kFirstBehind in placeGnome, or a restored gnome would stand
    // at the wrong depth.
    onLeave("P6",
            [&depths](int next) { depths.moveGnomeTo(next == kFirstBehind - 1 ? kFrontDepth : kBackDepth); });
}

void Totemy::addCameraRules() {
    // His own focus is turned off first, so that his steps don't pull the camera away from the
    // totems. The handlers below keep copies of this lambda, because they run after this method
    // has returned.
    const auto lookAtTheTotems = [this] {
        gnome().isEnabledFocus = false;
        camera().focusTo(kTotemsView);
        camera().setFocusAC2(kTotemsSlowness, kTotemsZoomSlowness);
    };
    const auto lookAtTheWayUp = [this] {
        camera().setZoomEnabled(false);
        camera().focusTo(kSpoutsView);
        camera().setFocusAC(kSpoutsViewSlowness);
    };
    onEnter("P12", [] { gnome().isEnabledFocus = true; });
    // A 4:3 stage, about 1.33, turns to the way up; a 16:9 one, about 1.78, keeps its view.
    onLeave("P9", [this, lookAtTheWayUp](int next) {
        if (next == kSpoutsPath && camera().fit.stageAspectRatio < kNarrowAspect)
            lookAtTheWayUp();
    });
    onLeave("P10", [lookAtTheTotems](int next) {
        if (next == kLastTotemWaypoint)
            lookAtTheTotems();
    });
    onLeave("P12", [lookAtTheTotems](int next) {
        if (next == kLeftSpot)
            lookAtTheTotems();
    });
    // Raises a target zoom of 0.15 to 0.2 and leaves one of 0.45 as it is.
    onLeave("P13", [this] { camera().spring.focusZoom = std::max(camera().spring.focusZoom, kLedgeZoom); });
    // Here the camera turns whatever the screen's shape, since he comes from the ledge, where it
    // was held on the totems. The ripples go and his own focus returns.
    onLeave("P17", [this, lookAtTheWayUp](int next) {
        if (next != kSpoutsPath)
            return;
        feature<TotemSpirits>().removeKruhy();
        lookAtTheWayUp();
        gnome().isEnabledFocus = true;
    });
}

/// He runs out at either edge.
void Totemy::addExits() {
    for (const WayOut& way : kWaysOut)
        add<Exit>(way.site(ExitSite::Trigger::InsideLeft, kExitFadeSeconds), [] {
            gnome().setForceRun(true);
            Soundtrack::leave(kExitFadeSeconds);
        });
}

// The set-ups hold runIn by reference, so arrive has to call them before this method returns.
void Totemy::placeGnome(DepthBands& depths, Lift& lift) {
    const auto runIn = [&depths](int at, int to, int facing) {
        depths.moveGnomeTo(kFrontDepth);
        gnome().show();
        gnome().moveToWaypoint(at, to, facing);
        // He can't be steered while he runs in; the handlers at "P1" and "P10" lift this, so each
        // run must end at a stop that does so.
        gnome().setEnabled(false);
        gnome().setForceRun(true);
    };
    arrive({{.tag = "Krater",
             .setUp = [&runIn] { runIn(kCraterEdge, kCraterStop, kRight); },
             .view = StartView::LeftEnd},
            {.tag = "Sopouchy",
             .setUp = [&runIn] { runIn(kSpoutsEdge, kSpoutsStop, kLeft); },
             .view = StartView::RightEnd},
            {.tag = "Certi", .setUp = [&lift] { lift.arriveFromBelow(); }, .view = StartView::Gnome}},
           [this, &depths, &lift] {
               // The platform has its own way of holding him, so it is tested before the waypoint
               // number is used to choose his depth.
               const int saved = states().skretFromId;
               if (saved == kPlatform) {
                   lift.standOnPlatform();
               } else {
                   depths.moveGnomeTo(saved < kFirstBehind ? kFrontDepth : kBackDepth);
                   gnome().moveToSavedWaypoint();
               }
               // He is kept hidden until the camera has jumped to him.
               gnome().hide();
               focusOnSkritek(Motion::AtOnce);
               gnome().show();
           });
}

} // namespace q3
