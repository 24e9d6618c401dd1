/*
 * Builds the inventor's scene from three layers and a set of features, then puts the gnome where
 * the game left him or where he comes in. onInit() fixes the order: records, layers, features,
 * rules, gnome, and then the walkway, which depends on his place. The features find one another
 * through feature(), while the pictures, hotspots and rules that belong to no single one are set
 * up here. Later children lie above earlier ones, so the order of calls in the fill methods is
 * also the order of depth.
 */
#include "scenes/home/konstrukter/Konstrukter.h"

#include "effects/emitters/Smoke.h"
#include "scenes/home/konstrukter/Beetle.h"
#include "scenes/home/konstrukter/Bottle.h"
#include "scenes/home/konstrukter/BottleSpirit.h"
#include "scenes/home/konstrukter/Chamois.h"
#include "scenes/home/konstrukter/Climb.h"
#include "scenes/home/konstrukter/Deliveries.h"
#include "scenes/home/konstrukter/Inventor.h"
#include "scenes/home/konstrukter/InventorVoice.h"
#include "scenes/home/konstrukter/Lamp.h"
#include "scenes/home/konstrukter/Layout.h"
#include "scenes/home/konstrukter/Soundtrack.h"
#include "scenes/home/konstrukter/Talk.h"
#include "scenes/home/konstrukter/Tunnel.h"
#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Exit.h"
#include "scenes/kit/Fog.h"
#include "scenes/kit/GnomeDouble.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/StarSky.h"

namespace q3 {

using namespace konstrukter;

namespace {

// Each rectangle is x, y, width and height: P0 ends at 234 + 146 = 380, where P1 begins. Those
// marked Disabled wait for a feature to open them, as Climb does for the fungi and Chamois for
// Kamzik.
constexpr Hotspot kHotspots[] = {
    {"P0", {234, 518, 146, 392}},
    {"P1", {380, 518, 146, 404}},
    {"P2", {525, 518, 193, 416}},
    {"P3", {718, 523, 193, 422}},
    {"P4", {911, 529, 173, 410}},
    {"P5", {1084, 589, 173, 347}},
    {"P6", {1257, 654, 144, 143}},
    {"P11", {1388, 705, 128, 126}},
    {"P8", {1578, 521, 177, 202}},
    {"P9", {1752, 410, 130, 257}},
    {"P10", {1740, 315, 180, 435}, Cursor::WalkRight},
    {"P15", {1317, 512, 157, 143}, Cursor::Walk, Disabled},
    {"P7", {1401, 615, 177, 94}},
    {"P14", {1244, 452, 157, 143}, Cursor::Walk, Disabled},
    {"P13", {1191, 404, 96, 143}, Cursor::Walk, Disabled},
    {"P12", {1120, 404, 71, 143}, Cursor::Walk, Disabled},
    {"P16", {1249, 340, 113, 136}, Cursor::Walk, Disabled},
    {"P17", {1313, 315, 100, 117}, Cursor::Walk, Disabled},
    {"P22", {1226, 277, 100, 117}, Cursor::Walk, Disabled},
    {"P18", {1376, 265, 100, 117}, Cursor::Walk, Disabled},
    {"P19", {1434, 315, 100, 117}, Cursor::Walk, Disabled},
    {"P21", {1207, 223, 100, 117}, Cursor::Walk, Disabled},
    {"P20", {1107, 223, 100, 117}, Cursor::Walk, Disabled},
    {"P23", {1307, 198, 100, 117}, Cursor::Walk, Disabled},
    {"P24", {1374, 148, 100, 117}, Cursor::Walk, Disabled},
    {"P26", {1293, 91, 73, 117}, Cursor::Walk, Disabled},
    {"P25", {1191, 91, 102, 125}, Cursor::Walk, Disabled},
    {"P27", {1365, 64, 180, 123}, Cursor::WalkRight, Disabled},
    {"Petka", {1084, 637, 115, 146}, Cursor::Button, Disabled},
    {"Konstrukter", {432, 656, 97, 145}, Cursor::Button, Disabled},
    {"Kamzik", {1111, 175, 149, 145}, Cursor::Down, Disabled},
    {"Lampa", {293, 528, 101, 95}},
};

// Kept apart from the table because it goes on the front layer, which pans at 1.2, and has to move
// with the rock there.
constexpr Hotspot kBeetleRock{"Popredi", {1546, 512, 190, 174}, Cursor::Button, Disabled};

void addChimneySmoke(Container& layer) {
    const auto smoke =
        layer.emplaceChild<Smoke>(50, smokeTextures("Univerzal/Smokes/Smoke"), Plume{50, 80, -200, -100});
    Placement{.at = {884, 342}, .alpha = 0.5}.applyTo(*smoke);
}

} // namespace

void Konstrukter::onInit() {
    ScriptedScene::onInit();
    // This has to come before the features read the records.
    Deliveries::completeRecords();
    add<Soundtrack>();
    add<StarSky>();

    // Panning at 0.8 behind and 1.2 in front makes near things move more than far ones.
    Container& back = addLayer({.zoom = 0.4, .panX = 0.8, .width = 3280});
    Container& middle = addLayer({.zoom = 0.9});
    Container& front = addLayer({.panX = 1.2, .width = 2200});
    fillBack(back);
    fillMiddle(middle, back, front);
    fillFront(front);
    addWalkRules();
    addFluteRule();
    // The ripples turn twice as fast here.
    onFrame([this] { ripples().turn(); });

    // The features have to exist by now, since placing him calls on several of them.
    placeGnome();
    // Climb reads his waypoint, so he has to be placed first.
    feature<Climb>().resume();
    // Added this late, the smoke lies above what the features have put in the middle layer.
    addChimneySmoke(middle);
    finishInit(middle);
}

void Konstrukter::fillBack(Container& back) {
    addImage(back, "Konstrukter/KonstrukterPozadi/SkalyBack", {{435, 2}});
    addImage(back, "Konstrukter/KonstrukterPozadi/Mlha", {{662, -22}});
    add<Fog>(addImage(back, "Konstrukter/KonstrukterPozadi/MlhaMrakPohyb", {{-693.95, 224}}), 50, 1020);
}

/// Bottom to top: each feature puts its own things on top of the layer.
void Konstrukter::fillMiddle(Container& middle, Container& back, Container& front) {
    const auto rockFace = addImage(middle, "Konstrukter/KonstrukterMain/Pozadi", {{176, 0}});
    const auto tunnelRock =
        addImage(middle, "Konstrukter/KonstrukterPopredi/KrytkaJeskyneSkala", {{1337, 35}});
    // The constructor of Inventor silences this voice, so it has to be there already.
    add<InventorVoice>(middle);
    Inventor& inventor = add<Inventor>(middle, *tunnelRock);
    // It shows the gnome's cut-scenes while he himself is hidden.
    GnomeDouble& gnomeDouble = add<GnomeDouble>();
    middle.addChild(gnomeDouble.slot());
    add<Lamp>(middle);
    const Chamois& chamois = add<Chamois>(back, middle, gnomeDouble);

    Skritek& taken = takeGnome(middle);
    taken.setPoseDirection(kLeft);
    taken.startAnimation("nuda");
    // This sets his depth, in front of the near chamois and behind the railing and the bottle.
    middle.addChild(taken);

    addImage(middle, "Konstrukter/KonstrukterPopredi/Zabradli", {{264, 741}});
    addImage(middle, "Konstrukter/KonstrukterPopredi/SloupStin", {{674, 474}});
    const Bottle& bottle = add<Bottle>(middle, gnomeDouble);
    addImage(middle, "Konstrukter/KonstrukterPopredi/AntenaKonstrukter", {{672.8, 94.05}});
    addHotspots(middle, kHotspots);

    add<Talk>(middle, inventor);
    add<Deliveries>(gnomeDouble, inventor);
    add<BottleSpirit>(middle);
    // What it adds to the front layer now lies below the pictures that fillFront() adds later.
    add<Beetle>(front);
    add<Climb>(bottle);
    add<Tunnel>(*rockFace, *tunnelRock, chamois.nearHolder());
}

void Konstrukter::fillFront(Container& front) {
    addImage(front, "Konstrukter/KonstrukterPopredi/Mlha", {{-46.95, 214.6}, 2});
    add<Fog>(addImage(front, "Konstrukter/KonstrukterPopredi/MlhaMrakPohyb", {{-1028.4, 640}}), 100);
    addImage(front, "Konstrukter/KonstrukterPopredi/SkalaRight", {{1379, 453}});
    // This goes in before the two rock covers so that they lie over it.
    addAnimation(front, "Brouk", {1627.35, 732.85});
    addImage(front, "Konstrukter/KonstrukterPopredi/KrytkaSkala", {{1434, 769}});
    addImage(front, "Konstrukter/KonstrukterPopredi/KrytkaSkala1", {{1589, 512}});
    addDragonHead({Head::B, 1}, front, {"Konstrukter/KonstrukterPopredi/DrakHlavaB", {{298, 862}}});
    addImage(front, "Konstrukter/KonstrukterPopredi/KupaLeft", {{281, 883}});
    addHotspot(front, kBeetleRock);
}

void Konstrukter::addWalkRules() {
    // He leans over the edge at every dead end.
    onEnter({"P0", "P11", "P12", "P19", "P20", "P25"}, [] { gnome().startAnimation("Naklon"); });

    // The two ends of the metal plates.
    const auto stepOnMetalIf = [](int facing) {
        gnome().changeKrokSound(gnome().direction() == facing ? Ground::Kov : Ground::Earth);
    };
    // Leaving L1 to the right or L2 to the left leads onto the plates and gives Ground::Kov; the
    // opposite way gives Ground::Earth.
    onLeave("L1", [=] { stepOnMetalIf(kRight); });
    onLeave("L2", [=] { stepOnMetalIf(kLeft); });

    // Entering P9 from either side ends the forced run; leaving P7 or P9 with the exit as the next
    // goal starts it.
    onEnter("P9", [] { gnome().setForceRun(false); });
    onLeave({"P7", "P9"}, [](int next) {
        if (next == kExit)
            gnome().setForceRun(true);
    });
    add<Exit>(ExitSite{kExit, {kBeforeExit}, "Prasivka", "Konstrukter"},
              [] { Soundtrack::stopAtmosphere(1); });
}

void Konstrukter::addFluteRule() {
    onDrop(Items::fletna, [this](const Drop& drop) {
        // A flute dropped anywhere but on these two goes to the spirit, and the chosen feature's
        // answer is passed back for the drop.
        const bool forBeetle = drop.on("P11") || drop.on("Popredi");
        return forBeetle ? feature<Beetle>().offerFlute(drop) : feature<BottleSpirit>().offerFlute(drop);
    });
}

void Konstrukter::placeGnome() {
    arrive({{.tag = "Prasivka", .at = kExit, .walkTo = kBelowFungi, .view = StartView::RightEnd}}, [this] {
        // A cut-scene has already placed the gnome itself, so the saved waypoint must not move
        // him.
        if (feature<Deliveries>().resume())
            return;
        feature<Tunnel>().resume();
        gnome().moveToSavedWaypoint();
        // The volume follows from his distance, so he has to be moved first.
        feature<InventorVoice>().changeKonstrukterVolume();
        gnome().show();
        focusOnSkritek(Motion::AtOnce);
    });
}

} // namespace q3
