/*
 * Builds the landing site layer by layer, starts its features, lays out the water and then places
 * the gnome by where he comes from. The saved record, above all voda, decides where the pump
 * stands, whether shards sink and whether the fish is there. Features are added before the code
 * that looks them up with feature<>(), and they are started once the layers and hotspots exist.
 * The middle layer holds nearly all that can be touched, and its child order is shared with
 * DepthBands, which moves the gnome between two depths in it.
 */
#include "scenes/yellow/nadoba/Nadoba.h"

#include "engine/core/Random.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/DepthBands.h"
#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"
#include "scenes/yellow/nadoba/Fish.h"
#include "scenes/yellow/nadoba/Flies.h"
#include "scenes/yellow/nadoba/Hole.h"
#include "scenes/yellow/nadoba/Layout.h"
#include "scenes/yellow/nadoba/Nozzle.h"
#include "scenes/yellow/nadoba/Shards.h"
#include "scenes/yellow/nadoba/Soundtrack.h"
#include "scenes/yellow/nadoba/Steam.h"
#include "scenes/yellow/nadoba/Vessel.h"
#include "state/States.h"

namespace q3 {

using namespace nadoba;

namespace {

/// The pump cave has sent this many strokes of water into the fountain when it is full.
constexpr int kFullStrokes = 10;
/// The camera starts at the left edge for him this close to it.
constexpr int kNearLeftEdge = 4;
/// Below the water, the fixed shards stand this much lower.
constexpr double kSunk = 100;

// Factors below 1 make a layer follow the camera less than the middle one and so look farther
// away; 1.2 makes the front layer move more and look nearer.
constexpr Parallax kFarBack{.zoom = 0.8, .panX = 0.8};
constexpr Parallax kBack{.zoom = 0.9, .panX = 0.9};
constexpr Parallax kFront{.zoom = 1.2, .panX = 1.2};

constexpr Picture kFarBackPictures[] = {{"Pozadi2b", {{570, 551}}}, {"Pozadi2a", {{0, 52}}}};
constexpr Picture kBackPictures[] = {
    {"Pozadi1d", {{1612, 629}}}, {"Pozadi1c", {{1268, 636}}}, {"Pozadi1b", {{1026, 776}}},
    {"Pozadi1a1", {{0, 221}}},   {"Pozadi1a2", {{746, 378}}},
};
constexpr Picture kFrontPictures[] = {
    {"Popredi3", {{815, -125.5}, 1.06, 0.7853981633974485}},
    {"Popredi2", {{0, 0}}},
    {"Popredi1", {{-98, 730}}},
};

/// The hair (chlupy) and the bugs (breberky) that the gnome walks in front of.
struct Animation {
    std::string_view id;
    Point at;
};
constexpr Animation kBehindGnome[] = {{"Chlupy1", {219.5, 355.1}},
                                      {"Chlupy2", {934.5, 16.5}},
                                      {"Chlupy3", {1768.5, 445.5}},
                                      {"Breberky", {1513, 355}}};

// Areas are in the middle layer's coordinates, and the two Nasada ones are given as they lie over
// water. The ones marked Disabled wait until a feature turns them on, as Hole does with Otvor.
constexpr Hotspot kHotspots[] = {
    {"P10", {373, 607, 226, 152}},
    {"P0", {-1, 443, 186, 314}, Cursor::WalkLeft},
    {"P2", {199, 463, 175, 314}},
    {"P3", {373, 357, 154, 302}},
    {"P4", {526, 291, 175, 314}},
    {"P5", {700, 269, 154, 302}},
    {"P6", {855, 241, 206, 302}},
    {"P7", {1060, 199, 264, 302}},
    {"P8", {1324, 183, 223, 302}},
    {"P9", {1546, 83, 243, 372}},
    {"P19", {370, 758, 226, 190}},
    {"P21", {596, 829, 148, 149}},
    {"P22", {744, 829, 122, 126}},
    {"P11", {599, 607, 239, 222}},
    {"P20", {597, 702, 105, 149}},
    {"P23", {837, 627, 215, 126}},
    {"P12", {837, 753, 135, 152}},
    {"P13", {972, 753, 135, 267}},
    {"P14", {1107, 753, 228, 292}},
    {"P15", {1334, 826, 240, 219}},
    {"P17", {1731, 565, 189, 469}, Cursor::WalkRight},
    {"P16", {1573, 653, 180, 327}},
    {"P18", {1428, 684, 215, 166}},
    {"Mouchy", {0, 219, 290, 242}, Cursor::Button, Disabled},
    {"SoklL", {1068, 872, 84, 79}, Cursor::Auto},
    {"SoklR", {1152, 877, 84, 75}, Cursor::Auto},
    {"Strep1", {901, 838, 128, 99}},
    {"Strep5", {929, 917, 118, 83}},
    {"Strep3", {1020, 953, 128, 105}},
    {"Strep6", {1192, 981, 128, 87}},
    {"Strep2", {1265, 926, 140, 89}},
    {"Strep4", {1235, 875, 128, 81}},
    {"Mouchy2", {1054, 632, 241, 150}, Cursor::Button, Disabled},
    {"Ryba", {1055, 727, 176, 150}, Cursor::Button, Disabled},
    {"Otvor", {598, 699, 100, 125}, Cursor::Down, Disabled},
    {"NasadaDole", {969, 482, 130, 139}, Cursor::Button, Disabled},
    {"NasadaNahore", {1069, 421, 130, 139}, Cursor::Button, Disabled},
    {"UfoVystup", {0, 225, 1920, 855}, Cursor::Down, Disabled},
    {"Prasivka", {1525, 67, 290, 242}, Cursor::Up, Disabled},
    {"UfoOdlet", {0, 0, 1920, 225}, Cursor::Up, Disabled},
};

constexpr FadeOuts kToBeetleFadeOuts{1.4, 1.4, 1};
constexpr FadeOuts kToTurtleFadeOuts{1.4, 2.5, 1};

/// The flowers (kytky) bloom on the fountain.
void addFlowers(Container& layer, std::string_view id, Point at) {
    if (record().kytky)
        global().currentScene()->addAnimation(layer, id, at);
}

} // namespace

void Nadoba::onInit() {
    ScriptedScene::onInit();
    // Settled before anything is built, because atPump() reads it while the middle layer is being
    // filled. Both conditions are needed: ten strokes fill nothing unless the fountain is also put
    // together.
    if (states().Spodek2.cakanceNadoba == kFullStrokes && record().nadobaSlozena)
        record().voda = true;
    // Steam has to exist before addMiddleLayer(), which asks it for its plumes, and Fish before
    // Flies::start(), which may set its first jump.
    add<Soundtrack>();
    add<Steam>();
    add<Fish>();
    add<StarSky>();

    addBackLayers();
    Container& middle = addMiddleLayer();
    addFrontLayer();
    auto& vessel = feature<Vessel>();
    middle.addChild(vessel.holder());

    // The starts come after the layers, since the nozzle needs its holders in place and the flies
    // their hotspots. The water is laid out after the shards have started and before the flies, so
    // the fish is in the layer when they call on it.
    feature<Steam>().start();
    feature<Nozzle>().start();
    feature<Shards>().start();
    layOutWater(middle);
    feature<Flies>().start();

    addWaysOut();
    onLabel("sndSmich", [] { sounds().playSoundVariation("Univerzal/SkretPinkBambule08v", 5); });
    placeGnome(vessel, feature<Hole>());
    // Covers waypoints 0 to 3. A gnome hidden by a climb is left out, so the shot that
    // Hole::climbOut() chose stands.
    if (gnome().visible() && gnome().WPCurrentId() < kNearLeftEdge)
        camera().focusLeft(Motion::AtOnce);
    gnome().isEnabledKychnuti = record().kytky;
    finishInit(middle);
}

void Nadoba::addBackLayers() {
    Container& farBack = addLayer(kFarBack);
    addImages(farBack, "Nadoba/NadobaPozadi/", kFarBackPictures);
    Container& back = addLayer(kBack);
    addImages(back, "Nadoba/NadobaPozadi/", kBackPictures);
    addAnimation(back, "Chlupy4", {1637.35, 696.5});
}

/// Its order is the drawing order, which the shards, the steam and the gnome's two depths rely on.
Container& Nadoba::addMiddleLayer() {
    Container& middle = addLayer();
    addImage(middle, "Nadoba/NadobaMain/NadobaStage", {{0, 23}});
    addDragonHead({Head::C, 2}, middle, {"Nadoba/NadobaPozadi/HlavaDrakC", {{15, 263}}});
    // Ends up as the last entry, Breberky, which marks the first band; an entry appended to
    // kBehindGnome would take over that role.
    Ref<DisplayObject> last;
    for (const auto& [id, at] : kBehindGnome)
        last = addAnimation(middle, id, at);
    middle.addChild(takeGnome(middle));
    mDepths = &add<DepthBands>();
    // The first band is kBackDepth, 0, and the one added after the trunk's picture is kFrontDepth,
    // 1, so the order of the two addBand() calls matters.
    mDepths->addBand({last});

    addFlowers(middle, "Kytky02", {1132, 753});
    // The nozzle is wrapped around the pump: its back holder goes in before the two pump pictures,
    // its front holder after them and the strong plume, and the weak plume over it all.
    auto& nozzle = add<Nozzle>(middle);
    middle.addChild(nozzle.backHolder());
    // Without water the first picture stands at y 355 + 116 = 471, and the second at 303 + 116 =
    // 419.
    addImage(middle, "Nadoba/NadobaMain/NadobaPump", {atPump({578, 355})});
    addImage(middle, "Nadoba/NadobaMain/NadobaPump2", {atPump({813, 303})});
    feature<Steam>().addStrongPlume(middle);
    middle.addChild(nozzle.frontHolder());
    feature<Steam>().addWeakPlume(middle);
    mHoleShadow = addImage(middle, "Nadoba/NadobaMain/DiraStin", {{620, 716}});
    mDepths->addBand({addImage(middle, "Nadoba/NadobaMain/DiraPresSosak", {{555, 774}})});

    auto& shards = add<Shards>(middle);
    shards.setBase(*addImage(middle, "Nadoba/NadobaMain/NadobaFountainBottom", {{1083, 886}}));
    add<Flies>(middle);
    // Shards 1 and 4 go in before the fountain's cover and so lie behind it; the other four follow
    // after it and lie in front.
    for (const int shard : {1, 4})
        shards.addGround(shard);
    mCover = addImage(middle, "Nadoba/NadobaMain/NadobaFountainCover", {{1002, 942}});
    addImage(middle, "Nadoba/NadobaMain/KrytkaTunel", {{0, 463}});
    addFlowers(middle, "Kytky03", {1191, 957});
    for (const int shard : {2, 3, 5, 6})
        shards.addGround(shard);
    addFlowers(middle, "Kytky01", {0, 0});

    addHotspots(middle, kHotspots);
    add<Hole>(middle, *mDepths);
    add<Vessel>(middle, *mDepths);
    return middle;
}

void Nadoba::addFrontLayer() {
    Container& front = addLayer(kFront);
    addImages(front, "Nadoba/NadobaMain/", kFrontPictures);
}

/// With water the fixed shards sink a little, and the fish swims under its own cover among them.
void Nadoba::layOutWater(Container& middle) {
    mHoleShadow->setVisible(hasWater());
    if (!hasWater()) {
        // Moves the touch areas down along with the pump, or they would hang above the nozzle as
        // drawn. NasadaDole goes from y 482 to 598.
        for (const std::string_view name : {"NasadaDole", "NasadaNahore"}) {
            Rect area = hotspot(name).bounds(&middle);
            area.y += kPumpShift;
            hotspot(name).setArea(area);
        }
        return;
    }
    auto& shards = feature<Shards>();
    const auto sink = [&](int shard) {
        ClipSlot& piece = shards.piece(shard);
        // A shard that is not fixed stays where it is, at its own depth.
        if (!shards.fixed(shard))
            return;
        const Point spot = ShardRules::standingSpot(shard);
        // Fixed shard 1, which stands at y 865 when dry, goes to 965.
        piece.setPosition({spot.x, spot.y + kSunk});
        // A piece taken from above the cover takes the cover's index and pushes it up, so it lands
        // directly beneath. The cover's index is looked up anew each time because every insertion
        // can shift it.
        insertAt(middle, Ref<DisplayObject>(piece), middle.childIndex(*mCover));
    };
    // The order is a drawing order: of pieces slipped in beneath the cover, a later one lies over
    // an earlier one.
    for (const int shard : {1, 4, 2, 3, 5})
        sink(shard);
    // The animation is first appended at the top, which leaves the cover's index as it was, and is
    // then moved down beneath the cover, over the shards already slipped in there.
    insertAt(middle, addAnimation(middle, "Voda", {1083, 854}), middle.childIndex(*mCover));
    feature<Fish>().addTo(middle);
    // Takes whatever is topmost, which has to be what Fish::addTo() has just put there. Adding
    // anything to the layer between these two lines would move the wrong object.
    insertAt(middle, middle.childAt(middle.numChildren() - 1), middle.childIndex(*mCover));
    // One place above the cover, so this picture hides the part of the fish that it overlaps.
    insertAt(middle, addImage(middle, "Nadoba/NadobaMain/RybaKrytka", {{1060, 854}}),
             middle.childIndex(*mCover) + 1);
    sink(6);
    // Shard 6 is lifted again, above both the cover and the fish's own cover, so this has to
    // follow the insertion of RybaKrytka.
    if (shards.fixed(6))
        insertAt(middle, Ref<DisplayObject>(shards.piece(6)), middle.childIndex(*mCover) + 2);
}

void Nadoba::addWaysOut() {
    constexpr auto kWhenLeaving = ExitSite::Trigger::InsideLeft;
    add<Exit>(ExitSite{kLeftEdge, {kBelowLeftEdge}, "Psychobrouk", "Nadoba", kWhenLeaving, 1.5}, [this] {
        gnome().setForceRun(true);
        feature<Soundtrack>().fadeOut(kToBeetleFadeOuts);
    }).runIn();

    add<Exit>(ExitSite{kRightEdge, {kBeforeRightEdge}, "Zelvak", "Nadoba", kWhenLeaving, 1.5}, [this] {
        gnome().setForceRun(true);
        gnome().setEnabled(false);
        feature<Soundtrack>().fadeOut(kToTurtleFadeOuts);
    });
    // Ends the forced run that an exit may have begun. P16 stays off while he stands there and
    // also when he goes on to the right edge; any other way on turns it back on.
    onEnter("P16", [] {
        sensors().disableSensor("P16");
        gnome().setForceRun(false);
    });
    onLeave("P16", [](int next) {
        if (next != kRightEdge)
            sensors().enableSensor("P16");
    });

    // He leans (naklon) over to look.
    onEnter({"P18", "P23"}, [] { gnome().nakloneni(); });
    onLeave("P12", [this](int next) { mDepths->moveGnomeTo(next == kBelowHole ? kFrontDepth : kBackDepth); });
}

void Nadoba::placeGnome(Vessel& vessel, Hole& hole) {
    const auto parkBehind = [this, &vessel] {
        mDepths->moveGnomeTo(kBackDepth);
        vessel.park();
    };
    // Each entry is chosen by the scene he comes from. Klicnice and Vesmir give no waypoints,
    // because climbOut() and land() bring him in themselves, while the two side ways place him at
    // an edge and walk him one waypoint inward.
    arrive({{.tag = "Zelvak",
             .setUp =
                 [parkBehind] {
                     parkBehind();
                     // Music that is already playing is left alone.
                     if (!music().currentMusic() && rng().next() > 0.5)
                         Soundtrack::playMusic(kIntroB);
                 },
             .at = kRightEdge,
             .walkTo = kBeforeRightEdge,
             .view = StartView::RightEnd},
            {.tag = "Klicnice",
             .setUp =
                 [&vessel, &hole] {
                     hole.climbOut();
                     vessel.park();
                 }},
            {.tag = "Psychobrouk",
             .setUp = parkBehind,
             .at = kLeftEdge,
             .walkTo = kBelowLeftEdge,
             .view = StartView::LeftEnd},
            {.tag = "Vesmir", .setUp = [&vessel] { vessel.land(); }}},
           [this, &vessel] { resume(vessel); });
}

/// A loaded game: aboard for a save at the cockpit or none, else where the save has him.
void Nadoba::resume(Vessel& vessel) {
    const int from = states().skretFromId;
    // A negative id means that the save holds no waypoint, so there is no place to put him but the
    // vessel.
    if (from == kCockpit || from < 0) {
        vessel.resumeAboard();
    } else {
        gnome().moveToSavedWaypoint();
        // Matches the depths set while he walks: 20, 21 and 22 lie in front of the hole, while 19,
        // just beside it, is still behind.
        const bool inFront = from == kOnHole || from == kPastHole || from == kBelowHole;
        mDepths->moveGnomeTo(inFront ? kFrontDepth : kBackDepth);
        vessel.park();
    }
    gnome().show();
    focusOnSkritek(Motion::AtOnce);
}

} // namespace q3
