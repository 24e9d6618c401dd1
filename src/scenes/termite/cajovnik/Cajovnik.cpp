/*
 * Builds the tea tent's scene: four layers at different depths, the clips and images on them, the
 * hotspots, the features that bring them to life, and the gnome. The order of `onInit` carries the
 * dependencies: the layers are filled first, most features follow, then come the walk rules, and
 * only then is the gnome placed and the tea maker started. Where he comes from decides his place,
 * and the saved waypoint decides the camera's. Both exits share one way of fading the sounds.
 */
#include "scenes/termite/cajovnik/Cajovnik.h"

#include "assets/timeline/TimelineMovie.h"
#include "effects/emitters/Smoke.h"
#include "game/core/Screen.h"
#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "scenes/termite/FallingStars.h"
#include "scenes/termite/cajovnik/Cicadas.h"
#include "scenes/termite/cajovnik/Frogs.h"
#include "scenes/termite/cajovnik/Fruit.h"
#include "scenes/termite/cajovnik/Kettle.h"
#include "scenes/termite/cajovnik/Layout.h"
#include "scenes/termite/cajovnik/Mists.h"
#include "scenes/termite/cajovnik/Parrots.h"
#include "scenes/termite/cajovnik/Seat.h"
#include "scenes/termite/cajovnik/TeaMaker.h"
#include "state/States.h"

#include <algorithm>
#include <vector>

namespace q3 {

using namespace cajovnik;

namespace {

// The stars fall across the sky behind the tent, a quarter turn from their usual way, and do not wheel.

/// The outro of older saves, which has moved to the planet's pack.
constexpr std::string_view kOldOutro = "Cajovnik/HuOutro";
constexpr std::string_view kOutro = "PlanetaTermiti/HuOutro";
/// How often the tent's music greets him once he has his cup.
constexpr double kGreetingChance = 0.25;

// These prefixes end in a slash because the child's name is appended directly: "Plan2" becomes
// "Cajovnik/CajovnikBack/Plan2".
constexpr std::string_view kBack = "Cajovnik/CajovnikBack/";
constexpr std::string_view kMain = "Cajovnik/CajovnikMain/";

constexpr Picture kFarthest[] = {{"Plan4B", {{1214, 332}}}, {"Plan4A", {{960, 412}}}};
constexpr Picture kTrees[] = {{"Plan3", {{375, 281}}}};
constexpr Picture kFront[] = {{"Plan1b", {{1107, 29}}}, {"Plan1", {{400, 761}}}};

/// A child of the gnome's layer: an image of the back or the main group, or a clip.
struct StageChild {
    // Back and Main choose the prefix of an image; Clip uses the name as it stands.
    enum class Kind { Back, Main, Clip };
    std::string_view name;
    Point at;
    Kind kind = Kind::Clip;
};
using enum StageChild::Kind;

// Bottom first, up to the stove's smoke.
constexpr StageChild kBehindSmoke[] = {
    {"Cikada3Vse", {384.5, 570.5}},
    {"Cikada2Vse", {264, 510}},
    {"Plan2", {17, 65}, Back},
    {"VetevPapouch2", {701, 220}, Back},
    {"Cikada1Vse", {388.5, 392.5}},
    {"VetevPapouch1", {324, 187}, Main},
    {"PlodVse", {671.45, 340}},
    {"Stonek", {671.45, 340}},
    {"PlodZem", {682, 616.05}},
    {"PapousiPretahovani", {587.65, 249.15}},
    {"Papouch2Vse", {733.2, 233.85}},
    {"Papouch1Vse", {430, 201}},
    {kStain, {1015.45, 399.05}, Main},
    {"CajHovno", {1057.5, 516}},
    {"CajovnikVse", {1032, 559.35}},
    {"UhlikyKamna", {942, 585}},
    {"StanVpredu", {1021, 359}, Main},
    {"Tabak", {1130.5, 536.5}},
    {"Q3CajVse", {1057.5, 516}},
    {"VetevPapouch1Krytka", {364, 201}, Main},
    {"VetevPapouch2Krytka", {712, 227}, Main},
    {"KrytkaStromy", {755, 172}, Main},
};
// Above the smoke, the ripples and the frogs.
constexpr StageChild kAboveFrogs[] = {
    {"BrehKrytka", {1502, 804}, Main},     {"RakosiZaSkretemVse", {1345, 598}},
    {"RakosiPredSkretemVse", {1651, 662}}, {"RakosyPredJezirkemVse", {1845, 840}},
    {"KorenBrana", {566, 632}, Main},
};

constexpr Point kSmokeAt{939, 363};
constexpr int kSmokePuffs = 50;
constexpr Plume kStovePlume{.minEndX = -200,
                            .rndEndX = -220,
                            .minEndY = -130,
                            .rndEndY = -90,
                            .lowScale = 0.2,
                            .highScale = 0.8,
                            .minSpeed = 0.001};
constexpr double kSmokeAlpha = 0.8;

// P6 starts at x 1588, so it ends at 1757 or, when narrow, at 1727. Either way it overlaps P7,
// which starts at 1697; the walk rules switch P6 off while he stands there.
constexpr double kFullMeadowSide = 169;
constexpr double kNarrowMeadowSide = 139;

constexpr Hotspot kHotspots[] = {
    {"Cikady", {300, 388, 241, 266}, Cursor::Auto},
    {"P0", {411, 476, 192, 221}},
    {"P11", {756, 671, 230, 149}},
    {"P12", {986, 667, 167, 149}},
    {"P13", {1154, 671, 121, 149}},
    {"P1", {603, 476, 192, 195}},
    {"P2", {791, 472, 231, 195}},
    // Beyond the design area's right edge: he gets onto the seat through the tent's hotspots.
    {"P18", {1971, 248, 38, 41}},
    {"P3", {1020, 471, 190, 232}},
    {"P4", {1210, 566, 202, 195}},
    {"P5", {1409, 565, 179, 218}},
    {"P7", {1697, 500, 224, 278}, Cursor::WalkRight},
    {"P6", {1588, 564, kFullMeadowSide, 218}},
    {"P10", {527, 671, 230, 163}},
    {"P9", {362, 698, 165, 129}},
    {"P8", {197, 696, 165, 156}},
    {"P14", {32, 820, 165, 156}},
    {"P15", {197, 852, 142, 124}},
    {"P16", {339, 828, 165, 92}},
    {"P17", {339, 920, 156, 160}, Cursor::WalkDown},
    {"Plod", {641, 220, 60, 132}},
    {"Papouch2", {963, 176, 87, 89}},
    {"Papouch1", {382, 155, 87, 89}},
    {"Cajovnik", {983, 439, 137, 166}},
    {"Dymka", {1076, 516, 99, 146}},
    {"Polstar1", {932, 583, 72, 47}},
    {"Polstar2", {1026, 612, 71, 49}},
    {"Konvice", {892, 500, 73, 83}},
    {"PlodZem", {644, 584, 81, 62}},
    {"Zaba1", {1579, 810, 107, 89}},
    {"Zaba2", {1686, 810, 76, 89}},
    {"Zaba3", {1762, 810, 100, 89}},
    {"Cikada2", {317, 483, 78, 70}},
    {"Cikada1", {461, 388, 80, 76}},
    {"Cikada3", {355, 592, 79, 73}},
};

// The gnome's jumps onto the cushion and off it, and on the wooden floor.
constexpr std::string_view kJumpOntoCushion = "Cajovnik/SkretSkokDrevoPolstar";
constexpr std::string_view kJumpOffCushion = "Cajovnik/SkretSkokPolstarDrevo";
constexpr std::string_view kJumpOnWood = "Univerzal/SkritekSkokDrevo02";

// Shared by the exits and the atmosphere loop, so that sound and scene fade over the same time.
constexpr double kExitFadeSeconds = 1.5;
/// The bottom cover moves with the front layer, just below the design area.
constexpr BottomPlacement kBottomCover{.y = kGameHeight};

/// The way to the meadow is narrower on a screen of less than 16:10.
std::vector<Hotspot> hotspotsForScreen() {
    // A copy, since the table is constant and one width may change. The search result is used
    // unchecked, so the table must keep a row named P6.
    std::vector<Hotspot> rows(std::begin(kHotspots), std::end(kHotspots));
    if (!global().screen().fullHD())
        std::ranges::find(rows, std::string_view("P6"), &Hotspot::name)->area.width = kNarrowMeadowSide;
    return rows;
}

// Adds one child on top of those already on the stage, so the order of the tables is the order of
// drawing. Only a child that is a `TimelineMovie` has its labels sent to the scene. Each child
// also gets its table name, by which `placeGnome` finds the reeds, so renaming a row can break a
// lookup elsewhere.
void addStageChild(Container& stage, const StageChild& child) {
    Ref<DisplayObject> added;
    switch (child.kind) {
    case Back: added = addImage(stage, fmt::format("{}{}", kBack, child.name), {child.at}); break;
    case Main: added = addImage(stage, fmt::format("{}{}", kMain, child.name), {child.at}); break;
    case Clip:
        added = global().currentScene()->addAnimation(stage, child.name, child.at);
        if (auto* movie = dynamic_cast<TimelineMovie*>(added.get()))
            sendLabelsToScene(*movie);
        break;
    }
    added->setName(child.name);
}

/// The tent's sounds fade out with him.
void leaving() {
    atmoLoops().stopAtmoLoop(kAtmosphere, kExitFadeSeconds);
}

} // namespace

void Cajovnik::onInit() {
    // Replaced before the base class starts up, so that nothing after this point sees the old
    // name.
    if (states().musicName == kOldOutro)
        states().musicName = kOutro;
    ScriptedScene::onInit();
    // Added from back to front. Factors below 1 make a layer follow the camera less than the stage
    // does, and those above 1 make it follow more, which gives the view its depth.
    Container& farthest = addLayer({.zoom = 0.8, .panX = 0.8});
    Container& trees = addLayer({.zoom = 0.9, .panX = 0.9});
    Container& stage = addLayer();
    Container& front = addLayer({.zoom = 1.1, .panX = 1.1});

    Fruit::regrow();
    const bool cupTaken = states().Cajovnik.salekVzal;
    // The greeting needs the cup taken, no music playing and no breeding loop sounding. The random
    // draw comes after the first two tests, so none is used up when either fails.
    if (cupTaken && !music().currentMusic() && rng().next() < kGreetingChance &&
        !atmoLoops().isAtmoLoop(kBreedingLoop))
        music().playMusic(kTentMusic);
    atmoLoops().playAtmoLoop(kAtmosphere, 1);

    termite::addFallingStars(*this);
    // The features that take placed clips come before the clips.
    add<Kettle>(stage);
    addContent(farthest, trees, stage, front);
    assets().setSoundGroupVolume(kMumbling, 1);
    addHotspots(stage, hotspotsForScreen());

    // These come after `addContent`, when the clips stand on the stage under their names.
    add<TeaMaker>(stage);
    add<Seat>(stage);
    add<Cicadas>(stage);
    add<Parrots>(stage);
    add<Fruit>(stage);
    add<Frogs>(stage);
    // The rules are registered before he is placed, so that they are already there for the walk
    // that brings him in from an edge.
    addWalkRules();
    placeGnome(stage);
    feature<TeaMaker>().start();
    // Needs the `Seat` feature added above, which it asks for when he was last on the seat.
    placeCamera();
    finishInit(stage, {.top = TopCover::Removed, .bottom = BottomCover{front, kBottomCover}});
    // Puts the cover back in its place after a change of screen size. The captured `Ref` keeps the
    // front layer alive for as long as the callback exists.
    onResized([this, layer = Ref<Container>(front)] { covers().putBottomInto(*layer, kBottomCover); });
}

// Fills the layers from bottom to top; on the stage the smoke, the ripples and the frogs go
// between the two tables of children. The gnome is not among them: `placeGnome` slips him in
// later.
void Cajovnik::addContent(Container& back, Container& middle, Container& stage, Container& front) {
    addImages(back, kBack, kFarthest);
    addImages(middle, kBack, kTrees);
    addDragonHead({Head::C, 3}, middle, {"Cajovnik/CajovnikBack/HlavaDrakC", {{1641, 417}}});
    add<Mists>(middle, fmt::format("{}Mlha", kBack));

    for (const StageChild& child : kBehindSmoke)
        addStageChild(stage, child);
    auto smoke =
        stage.emplaceChild<Smoke>(kSmokePuffs, smokeTextures(fmt::format("{}Smoke", kMain)), kStovePlume);
    smoke->setPosition(kSmokeAt.x, kSmokeAt.y);
    smoke->setAlpha(kSmokeAlpha);
    smoke->start();
    // The callback holds the smoke itself, so it can be removed and disposed of when the scene
    // goes.
    onDispose([smoke] { smoke->removeAndDispose(); });

    // An empty container, placed now so that whatever is put into it later is drawn below the
    // frogs. Its name is how it can be found.
    Ref<Container> ripples = make<Container>();
    ripples->setName(Frogs::kRipples);
    stage.addChild(ripples);
    for (const std::string_view frog : Frogs::kClips)
        addMovie(stage, frog).setName(frog);
    for (const StageChild& child : kAboveFrogs)
        addStageChild(stage, child);
    addImages(front, kMain, kFront);
}

void Cajovnik::addWalkRules() {
    // The jump sound is set ahead of the jump. Entering P2 prepares the jump onto the cushion, and
    // going on to the seat keeps that sound; any other way out of P2 restores the wooden floor's.
    // On P18 the sound for jumping off is made ready.
    onEnter("P2", [] { gnome().sndJump = kJumpOntoCushion; });
    onLeave("P2", [](int next) {
        if (next != kSeat)
            gnome().sndJump = kJumpOnWood;
    });
    onEnter("P18", [] { gnome().sndJump = kJumpOffCushion; });

    // The way to the meadow gives way to the exit while he stands beside it.
    onEnter("P6", [] { sensors().disableSensor("P6"); });
    // P6 stays off when he goes on to the meadow's edge, as he is then leaving the scene; any
    // other way brings it back.
    onLeave("P6", [](int next) {
        if (next != kMeadowEdge)
            sensors().enableSensor("P6");
    });
    // A negative next waypoint means that he stops here; when he is only passing through, he does
    // not lean.
    onEnter("P14", [] {
        if (gnome().nextWaypointId() < 0)
            gnome().startAnimation("Naklon");
    });
    // Run by both exits. The cicadas are looked up when he leaves, not when the rule is made.
    const auto onLeaving = [this] {
        leaving();
        feature<Cicadas>().fadeOutFinale();
    };
    // The edge and side waypoints of both exits are also used by `placeGnome` for his arrivals, so
    // a change to one must be made in the other.
    add<Exit>(ExitSite{.edge = kMeadowEdge,
                       .inside = {kMeadowSide},
                       .level = "Louka",
                       .tag = "Cajovnik",
                       .trigger = ExitSite::Trigger::InsideLeft,
                       .fadeSeconds = kExitFadeSeconds},
              onLeaving);
    add<Exit>(ExitSite{.edge = kJungleEdge,
                       .inside = {kJungleSide},
                       .level = "Jungle",
                       .tag = "Cajovnik",
                       .trigger = ExitSite::Trigger::InsideLeft,
                       .fadeSeconds = kExitFadeSeconds},
              onLeaving);
}

// Puts him just above the reeds behind him and so below the ones in front, which come later in the
// same table; `addContent` must have run, because the lookup is not checked. Coming from the
// meadow or the jungle he starts at that edge and walks inside; otherwise he is moved to his saved
// waypoint. He is shown last, once his place is settled.
void Cajovnik::placeGnome(Container& stage) {
    Skritek& him = takeGnome(stage);
    him.setDirection(kLeft);
    him.changeKrokSound(Ground::Drevo);
    him.startAnimation("nuda");
    insertAbove(*stage.childByName("RakosiZaSkretemVse"), Ref<DisplayObject>(&him));
    arrive({{.tag = "Louka", .at = kMeadowEdge, .walkTo = kMeadowSide},
            {.tag = "Jungle", .at = kJungleEdge, .walkTo = kJungleSide}},
           [] { gnome().moveToSavedWaypoint(); });
    him.show();
}

// Turns the view at once to the side where he stands: right for the two meadow waypoints, left for
// the cicada spots and for every waypoint from `kLeaning` to `kJungleEdge`. That range relies on
// the numbering in between. For other waypoints the camera is left alone.
void Cajovnik::placeCamera() {
    const int start = states().skretFromId;
    if (start == kMeadowSide || start == kMeadowEdge)
        camera().focusRight(Motion::AtOnce);
    else if (start == kLowCicadaSpot || start == kBelowCicadas || (start >= kLeaning && start <= kJungleEdge))
        camera().focusLeft(Motion::AtOnce);
    if (start == kSeat)
        feature<Seat>().resume();
}

} // namespace q3
