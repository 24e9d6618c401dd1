/*
 * Builds the jungle scene from tables of pictures, clips, hotspots and loudness, then sets the
 * features to work on it. The layers come before the features that look up their clips by name in
 * the gnome's layer, and the order of the tables is the order of drawing. Once the features are
 * there, Floors places the gnome, and only then are the first volumes and the covers settled. The
 * features share the gnome's layer and one Area, and those of the flowers' floor also hold
 * references to each other.
 */
#include "scenes/termite/jungle/Jungle.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/ClipSlot.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/MatrixTrackPlayer.h"
#include "scenes/kit/SoundGroup.h"
#include "scenes/termite/FallingStars.h"
#include "scenes/termite/jungle/Animals.h"
#include "scenes/termite/jungle/Area.h"
#include "scenes/termite/jungle/BigSucker.h"
#include "scenes/termite/jungle/Bird.h"
#include "scenes/termite/jungle/Floors.h"
#include "scenes/termite/jungle/Flowers.h"
#include "scenes/termite/jungle/GreyParrot.h"
#include "scenes/termite/jungle/Layout.h"
#include "scenes/termite/jungle/SleepyParrot.h"
#include "scenes/termite/jungle/Soundtrack.h"
#include "scenes/termite/jungle/SpringSucker.h"
#include "scenes/termite/jungle/Tapir.h"
#include "scenes/termite/jungle/Wasp.h"
#include "state/States.h"

namespace q3 {

using namespace jungle;

namespace {

// Joined to a picture's name as it stands, so the slash at the end is needed: with "Plan2Main" it
// gives "Jungle/JungleBack/Plan2Main".
constexpr std::string_view kBack = "Jungle/JungleBack/";
constexpr std::string_view kMain = "Jungle/JungleMain/";

constexpr Picture kRoots[] = {
    {"Plan5KorenB3", {{1143, 627}}}, {"Plan5KorenB2", {{873, 541}}}, {"Plan5KorenB1", {{523, 25}}},
    {"Plan5KorenA2", {{886, 449}}},  {"Plan5KorenA1", {{708, 134}}},
};
constexpr Picture kFarBranches[] = {
    {"Plan4VetevB2", {{667, 160}}}, {"Plan4VetevB1", {{534, -49}}}, {"Plan4VetevA3", {{897, 454}}},
    {"Plan4VetevA2", {{718, 386}}}, {"Plan4VetevA1", {{431, 10}}},  {"Plan4VetevZebrik", {{33, 44}}},
    {"Zebrik1", {{292, -24}}},
};
constexpr Picture kSideBranches[] = {
    {"Plan2VetveBocniB", {{1178, 450}}},
    {"Plan2VetveBocniA2", {{1784, 107}}},
    {"Plan2VetveBocniA1", {{1600, -34}}},
};
constexpr Picture kLowBranches[] = {
    {"Plan1OparDolni", {{953, 672}}}, {"Plan1VetevDolniB", {{863, 798}}}, {"Plan1VetevDolniA", {{1713, 549}}},
    {"Plan1OparHorni", {{443, -18}}}, {"Plan1VetevHorniB", {{487, 0}}},
};
constexpr Picture kNearest[] = {{"Plan1VetevHorniA", {{501, 0}}}};

/// A child of the gnome's layer: an image of the back or the main group, or a clip.
struct NearChild {
    // Back and Main choose the prefix put before the name, while a Clip's name goes to addMovie
    // without one.
    enum class Kind { Back, Main, Clip };
    std::string_view name;
    Point at;
    Kind kind = Kind::Back;
};
using enum NearChild::Kind;

// Bottom first, up to the big sucker; the flowers' floor follows.
constexpr NearChild kUpperChildren[] = {
    {"Plan2Main", {617, 0}},
    {"Plan2G", {1319, 947}},
    {"Plan2F", {843, 947}},
    {"Plan2E", {1529, 947}},
    {"Plan2D", {522, 267}},
    {"Plan2C", {390, 467}},
    {"Plan2B", {485, 727}},
    {"Plan2A", {542, 625}},
    {"Cervik", {1365.5, 573}, Clip},
    {"KrytkaCervik", {1330, 533}},
    {"KrytkaVchod", {1022, 153}},
    {"Termit1", {920, 207.1}, Clip},
    {"Termit2", {1659, 283}, Clip},
    {"KrytkaTunelTermit1", {898, 165}},
    {"MlhaRotujici1", {1323, 40}},
    {"Papouch2", {1289, -58}, Clip},
    {"Datlik", {1477, 164}, Clip},
    {"Pipak", {552, 357}, Clip},
    {"Skrekal", {1156, 295}, Clip},
    {"KrytkaTunelTermit2", {1659, 243}},
    {"VetevKokon", {1257, 45}},
    {"KrytkaKrater2", {898, 811}},
    {"KrytkaTunelMaly", {1652, 124}},
    {"Kokon", {1308, 116}, Clip},
    {"Hryzec2", {1769, 108}, Clip},
    {"Hryzec1", {1707.6, 165.25}, Clip},
    {"KrytkaHryzec2", {1775, 94}},
    {"Prisavka", {782.15, 289.35}, Clip},
    {"KrytkaTunelVelky", {1722, 269}},
    {"VetevSkrekal", {1008, 339}},
    {"KrytkaSkrekal", {1035, 351}},
    {"VetevPipak", {440, 378}},
    {"KrytkaVetevPipak", {450, 389}},
    {"Kytka1", {664.55, 789.4}, Clip},
    {"Kytka2", {946.1, 839.7}, Clip},
    {"KrytkaKrater1", {646, 766}, Main},
    {"Tapir", {510.45, 766}, Clip},
};
// Equal to the point of the Tapir entry above: a change to one needs the same change to the other,
// or the sucker shifts against the tapir.
constexpr Point kSmallSucker{510.45, 766};
/// The sucker on its stalk while it is dragged or springs back, drawn from its track of matrices.
constexpr Point kSwing{434.85, 763.6};
constexpr NearChild kLowerChildren[] = {
    {"Papouch1", {835, 580}, Clip},
    {"MlhaRotujici3", {1625, 529}, Main},
    {"KrytkaZabradli", {746, 484}, Main},
    {"VetevDatelStin", {1509, 73}, Main},
    {"Ul", {419, 536}, Main},
};
constexpr Point kWaspHolder{451, 639};
constexpr Picture kHiveCover{"KrytkaUl", {{431, 589}}};

/// The worm's clip turns about its foot, and the fogs about their middles.
constexpr Point kWormPivot{33.45, 30};
/// The worm rocks back and forth by so many radians.
constexpr double kWormRock = 0.2;
constexpr double kWormRockSeconds = 2.5;
struct TurningFog {
    std::string_view name;
    Point pivot;
};
constexpr TurningFog kFogs[] = {{"MlhaRotujici1", {57, 59}}, {"MlhaRotujici3", {122.5, 127}}};
constexpr double kFogScale = 2;
/// Radians a second.
constexpr double kFogTurn = 0.05;
constexpr double kGnawerTurn = -5.7256;

// The rectangles are x, y, width and height, and neighbours on the path meet almost edge to edge:
// P2 starts at 379 and is 138 wide, so it ends at 517, where P3 starts. P0 lies wholly inside P1.
constexpr Hotspot kFarHotspots[] = {
    {"P1", {230, 0, 149, 245}},  {"P0", {249, 0, 114, 207}, Cursor::WalkUp},
    {"P2", {379, 94, 138, 197}}, {"P3", {517, 90, 149, 189}},
    {"P4", {665, 98, 149, 202}}, {"P5", {814, 94, 78, 173}},
};
// The hotspots of the animals, the flowers, the hive and the tapir wait, switched off, for the gnome to come
// near.
constexpr Hotspot kNearHotspots[] = {
    {"P6", {998, 94, 182, 155}},
    {"P7", {731, 268, 159, 139}},
    {"P8", {889, 260, 150, 117}},
    {"P10", {1180, 98, 205, 214}},
    {"P9", {1039, 202, 185, 119}},
    {"P11", {1384, 98, 159, 214}},
    {"P12", {1543, 94, 164, 207}},
    {"P13", {1654, 119, 109, 105}, Cursor::WalkRight},
    {"P14", {436, 437, 177, 158}},
    {"P15", {613, 445, 144, 139}},
    {"P16", {758, 407, 143, 174}},
    {"P17", {901, 417, 127, 161}},
    {"P18", {1028, 417, 159, 197}},
    {"P19", {535, 728, 231, 147}},
    {"P20", {766, 730, 159, 164}},
    {"P21", {924, 730, 135, 190}},
    {"P22", {1060, 678, 159, 209}},
    {"P23", {1218, 601, 154, 190}},
    {"P24", {1373, 580, 106, 163}},
    {"P25", {1479, 584, 104, 154}},
    // The little parrot looking right, looking left and asleep.
    {"Papouch1R", {831, 583, 74, 107}, Cursor::Button, Disabled},
    {"Papouch1L", {706, 574, 74, 107}, Cursor::Button, Disabled},
    {"PapouchSpi", {751, 634, 92, 67}, Cursor::Button, Disabled},
    // The animals of the repeat game and the grey parrot.
    {"Kokon", {1294, 105, 69, 89}, Cursor::Button, Disabled},
    {"Termit1", {902, 192, 77, 64}, Cursor::Button, Disabled},
    {"Datlik", {1469, 156, 63, 72}, Cursor::Button, Disabled},
    {"Hryzec2", {1751, 84, 59, 64}, Cursor::Button, Disabled},
    {"Hryzec1", {1791, 144, 102, 86}, Cursor::Button, Disabled},
    {"Papouch2", {1380, 339, 102, 109}, Cursor::Button, Disabled},
    {"Skrekal", {1158, 288, 102, 98}, Cursor::Button, Disabled},
    {"Cervik", {1280, 530, 114, 114}, Cursor::Button, Disabled},
    // The flowers, the hive and the wasp's waiting spot.
    {"Kytka2", {905, 660, 74, 79}, Cursor::Button, Disabled},
    {"Kytka1", {638, 613, 91, 68}, Cursor::Button, Disabled},
    {"Ul", {415, 559, 74, 72}, Cursor::Button, Disabled},
    {"Vosa0", {475, 669, 74, 72}, Cursor::Button, Disabled},
    {"PrisavkaTapir", {390, 891, 74, 68}, Cursor::Button, Disabled},
    {"Tapir", {501, 820, 138, 68}, Cursor::Button, Disabled},
    // The little bird, which flits from perch to perch, and the second termite.
    {"Pipak", {611, 351, 74, 72}, Cursor::Button, Disabled},
    {"Termit2", {1648, 270, 70, 70}, Cursor::Button, Disabled},
};

// How loud each group is from where he walks. Anywhere on the upper path the flowers are far and the animals
// near.
constexpr double kUpperFlowers = 0.1;
constexpr double kUpperAnimals = 0.7;
// Full at P19 to P21, which lie along the flowers, and falling off to both sides, down to 0.4 at
// P25 and 0.1 on the upper path.
constexpr Loudness kFlowersLoudness[] = {
    {"P0", kUpperFlowers},
    {"P1", kUpperFlowers},
    {"P2", kUpperFlowers},
    {"P3", kUpperFlowers},
    {"P4", kUpperFlowers},
    {"P5", kUpperFlowers},
    {"P6", kUpperFlowers},
    {"At5to6", kUpperFlowers},
    {"P7", 0.4},
    {"P8", 0.3},
    {"P9", 0.2},
    {"P10", 0.1},
    {"P11", 0.1},
    {"P12", 0.1},
    {"P13", 0.1},
    {"P14", 0.9},
    {"P15", 0.9},
    {"P16", 0.9},
    {"P17", 0.7},
    {"P18", 0.5},
    {"P19", 1},
    {"P20", 1},
    {"P21", 1},
    {"P22", 0.9},
    {"P23", 0.6},
    {"P24", 0.4},
    {"P25", 0.4},
};
// Roughly the reverse of the flowers: 0.2 at P19 to P21, and full at both the upper right and the
// lower right. GreyParrot plays its waiting sounds at this group's volume too.
constexpr Loudness kAnimalsLoudness[] = {
    {"P0", kUpperAnimals},
    {"P1", kUpperAnimals},
    {"P2", kUpperAnimals},
    {"P3", kUpperAnimals},
    {"P4", kUpperAnimals},
    {"P5", kUpperAnimals},
    {"P6", kUpperAnimals},
    {"At5to6", kUpperAnimals},
    {"P7", 0.7},
    {"P8", 0.8},
    {"P9", 0.9},
    {"P10", 1},
    {"P11", 1},
    {"P12", 1},
    {"P13", 1},
    {"P14", 0.4},
    {"P15", 0.4},
    {"P16", 0.4},
    {"P17", 0.5},
    {"P18", 1},
    {"P19", 0.2},
    {"P20", 0.2},
    {"P21", 0.2},
    {"P22", 0.5},
    {"P23", 1},
    {"P24", 1},
    {"P25", 1},
};
// It has no entries for P0 to P6 or At5to6, so the table itself gives the bird no volume on the
// upper path.
constexpr Loudness kBirdLoudness[] = {
    {"P7", 0.8},  {"P8", 0.7},  {"P9", 0.6},  {"P10", 0.5}, {"P11", 0.5}, {"P12", 0.4}, {"P13", 0.3},
    {"P14", 1},   {"P15", 1},   {"P16", 1},   {"P17", 0.9}, {"P18", 0.5}, {"P19", 0.9}, {"P20", 0.9},
    {"P21", 0.9}, {"P22", 0.8}, {"P23", 0.4}, {"P24", 0.3}, {"P25", 0.3},
};
/// Every group while he is still far up.
constexpr double kFarAway = 0.4;

/// Looking down at the bottom floor as he comes to it.
constexpr Shot kBottomFloorView{0.3676920982964602, -0.9966666666666667, 0.28800000000000026};

/// Named, so that the scene finds it again among the others.
void addNearChild(Container& near, const NearChild& child) {
    // Each kind must have its case: one without would leave this null when the name is set below.
    Ref<DisplayObject> added;
    switch (child.kind) {
    case Back: added = addImage(near, fmt::format("{}{}", kBack, child.name), {child.at}); break;
    case Main: added = addImage(near, fmt::format("{}{}", kMain, child.name), {child.at}); break;
    case Clip: added = Ref<DisplayObject>(addMovie(near, child.name, child.at)); break;
    }
    added->setName(child.name);
}

} // namespace

void Jungle::onInit() {
    ScriptedScene::onInit();
    Area& area = add<Area>();
    add<Soundtrack>();
    termite::addFallingStars(*this);
    // The bird takes two steps: it is added before addLayers() builds the clips, and started after
    // addHotspots().
    Bird& littleBird = add<Bird>();
    const Layers layers = addLayers();
    Container& near = *layers.near;
    addHotspots(*layers.far, kFarHotspots);
    addHotspots(near, kNearHotspots);
    littleBird.start(near);
    // The grey parrot looks up its own clip and the woodpecker's as it is built, so the layers
    // must be there; Animals then gets the finished parrot.
    add<Animals>(near, area, add<GreyParrot>(near));

    Skritek& him = takeGnome(near);
    him.setFps(TimelineMovie::kDefaultFps);
    him.changeKrokSound(Ground::Drevo);
    const SoundGroup& flowers = add<SoundGroup>(kFlowerGroup, kFlowersLoudness);
    const SoundGroup& animals = add<SoundGroup>(kAnimalGroup, kAnimalsLoudness);
    const SoundGroup& bird = add<SoundGroup>(kBirdGroup, kBirdLoudness);
    onEnter("P19", [this] { camera().weekFocusTo(kBottomFloorView); });

    // Floors takes the far layer's last child at this moment as its anchor there, so a child added
    // to that layer earlier changes where he is drawn. The other two anchors must be children of
    // the near layer, and the fog anchor's parent is what Floors takes for that layer.
    Floors& floors = add<Floors>(Floors::Anchors{
        .far = *layers.far, .fog = near.childByName("KrytkaCervik"), .parrot = near.childByName("Papouch2")});
    add<BigSucker>(dynamic_cast<TimelineMovie&>(*near.childByName("Prisavka")), floors);
    // Before placeGnome(), so that the waypoint handlers which Flowers registers are in place when
    // he is put on his first waypoint.
    addFlowerFloors(near, area, layers.hanging);
    floors.placeGnome();
    // Read only after placeGnome(), which may itself set this waypoint: coming from "Cajovnik" it
    // becomes kTeaMakerEdge, whatever was saved.
    if (states().skretFromId < kFirstHeard) {
        for (const SoundGroup* group : {&flowers, &animals, &bird})
            group->setVolume(kFarAway);
    }
    feature<SleepyParrot>().sleepOn();
    finishInit(near);
    hangTopCover(*layers.front);
    // The layer is captured by itself, since the local layers is gone when a resize comes.
    onResized([this, front = layers.front] { hangTopCover(*front); });
}

/// The flowers, the wasp, the tapir with its sucker and the little parrot: between them they give fruit C.
void Jungle::addFlowerFloors(Container& near, Area& area, const Ref<TimelineMovie>& hanging) {
    // The order follows the references: Flowers needs the wasp, to which it passes presses on a
    // flower in bloom, the tapir needs the flowers, and the sucker needs the tapir. The casts
    // throw if a child of that name is of another type, so addNearChildren() must go on making a
    // ClipSlot and a MatrixTrackPlayer under these names.
    Wasp& wasp = add<Wasp>(dynamic_cast<ClipSlot&>(*near.childByName("VosaDrzak")), near, area);
    Flowers& flowers = add<Flowers>(near, area, wasp);
    Tapir& tapir = add<Tapir>(near, area, flowers);
    add<SpringSucker>(hanging, dynamic_cast<MatrixTrackPlayer&>(*near.childByName("Prisavka1")), tapir);
    add<SleepyParrot>(near, area, flowers, wasp);
}

// Added from back to front, with zoom and pan factors growing from 0.8 to 1.3, so that far layers
// shift less than near ones as the camera moves. Only the layers that onInit() still needs are
// returned.
Jungle::Layers Jungle::addLayers() {
    addImages(addLayer({.zoom = 0.8, .panX = 0.8}), kBack, kRoots);
    Container& far = addLayer({.zoom = 0.9, .panX = 0.9});
    addImages(far, kBack, kFarBranches);
    Container& near = addLayer();
    Ref<TimelineMovie> hanging = addNearChildren(near);
    addImages(addLayer({.zoom = 1.1, .panX = 1.1}), kMain, kSideBranches);
    addImages(addLayer({.zoom = 1.2, .panX = 1.2}), kMain, kLowBranches);
    Container& front = addLayer({.zoom = 1.3, .panX = 1.3});
    addImages(front, kMain, kNearest);
    return {&far, &near, &front, std::move(hanging)};
}

Ref<TimelineMovie> Jungle::addNearChildren(Container& near) {
    // The places in this table matter to Floors: KrytkaCervik has index 9, so a gnome just above
    // it stands at 10, which is not yet above kAmongTheBranches, while one just below Papouch2
    // stands at 15, which is. A child put in or taken out before them calls for a new look at that
    // constant.
    for (const NearChild& child : kUpperChildren)
        addNearChild(near, child);
    Ref<TimelineMovie> hanging;
    // Once tapirPrisaty is saved as set, no clip is made and SpringSucker gets an empty Ref. Made
    // here, the clip lies over the tapir and under the little parrot.
    if (!states().Jungle.tapirPrisaty)
        hanging = addMovie(near, "PrisavkaTapir", kSmallSucker);
    Ref<MatrixTrackPlayer> swing =
        MatrixTrackPlayer::withImages("Jungle/Prisavka1", "Jungle/JungleMain", Spring::kHanging);
    swing->setPosition(kSwing.x, kSwing.y);
    swing->setName("Prisavka1");
    near.addChild(swing);
    for (const NearChild& child : kLowerChildren)
        addNearChild(near, child);
    near.emplaceChild<ClipSlot>(Placement{.at = kWaspHolder})->setName("VosaDrzak");
    // Added after the wasp's holder, so that the hive's cover is drawn in front of whatever the
    // holder shows.
    addImages(near, kMain, std::span(&kHiveCover, 1));

    DisplayObject& worm = *near.childByName("Cervik");
    worm.setPivot(kWormPivot.x, kWormPivot.y);
    animate(worm, kWormRockSeconds).rotation(kWormRock).ease(Ease::InOut).repeat(Tween::kForever).reverse();
    near.childByName("Hryzec1")->setRotation(degrees(kGnawerTurn));
    // One fog comes from the upper table and the other from the lower, so both loops must have
    // run.
    turnFogs(near);
    return hanging;
}

void Jungle::turnFogs(Container& near) {
    std::vector<Ref<DisplayObject>> fogs;
    for (const TurningFog& fog : kFogs) {
        Ref<DisplayObject> image = near.childByName(fog.name);
        image->setPivot(fog.pivot.x, fog.pivot.y);
        image->setScale(kFogScale, kFogScale);
        fogs.push_back(std::move(image));
    }
    // The turn is scaled by the time passed, so its pace does not depend on the frame rate: at
    // 0.05 radians a second, a full turn takes about 126 seconds. The callback keeps its own Refs
    // and need not look up the names in each frame.
    onFrame([fogs = std::move(fogs)](double seconds) {
        for (const Ref<DisplayObject>& fog : fogs)
            fog->setRotation(fog->rotation() + kFogTurn * seconds);
    });
}

void Jungle::hangTopCover(Container& front) {
    Quad& top = covers().krytkaTop();
    front.addChild(Ref<Quad>(top));
    top.setPosition(0, 0);
    // Only the horizontal pivot is cleared, so that the cover starts at the layer's left edge; its
    // vertical pivot stays as it was.
    top.setPivot(0, top.pivot().y);
    covers().krytkaBottom().removeFromParent();
}

} // namespace q3
