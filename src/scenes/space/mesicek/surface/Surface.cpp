#include "scenes/space/mesicek/surface/Surface.h"

#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Layout.h"
#include "scenes/space/mesicek/surface/Hole.h"
#include "scenes/space/mesicek/surface/Tail.h"
#include "scenes/space/mesicek/surface/Vent.h"
#include "scenes/space/mesicek/surface/Vessel.h"
#include "state/States.h"

namespace q3::mesicek {

namespace {

constexpr Point kPivot{960, 800};
constexpr double kLayerHeight = 1280;
/// The moon is taller than the design area, so the camera pans this much further up and down.
constexpr double kExtraPan = 600;

constexpr double kRestingSkyRotation = 0.5;
constexpr double kSkyDrift = 0.0000875;
constexpr int kEaterFrames = 800;

constexpr Hotspot kHotspots[] = {
    {"P0", {232, 693, 136, 230}},
    {"P1", {369, 629, 150, 272}},
    {"P2", {517, 546, 150, 318}},
    {"P3", {666, 438, 133, 416}},
    {"P4", {798, 335, 145, 514}},
    {"P5", {944, 421, 128, 404}},
    {"P6", {1071, 402, 128, 401}},
    {"P7", {1198, 405, 128, 385}},
    {"P8", {1326, 413, 128, 385}},
    {"P9", {1453, 430, 128, 385}},
    {"P10", {1580, 470, 128, 385}},
    {"P18", {233, 653, 136, 230}},
    {"Dira", {1297, 409, 153, 185}, Cursor::Button, Disabled},
    {"UfoOdlet", {0, 0, 1920, 514}, Cursor::Up, Disabled},
    {"Prasivka", {738, 340, 244, 239}, Cursor::Up, Disabled},
    {"UfoVystup", {0, 515, 1920, 565}, Cursor::Down, Disabled},
    {"HvezdiceRamena", {1190, 148, 330, 324}, Cursor::Button, Disabled},
    {"HvezdiceStred", {1315, 236, 86, 115}, Cursor::Button, Disabled},
};

/// A game saved on the way into or out of the burrow has waypoints that lead nowhere on the surface.
bool savedUnderground() {
    const States& state = states();
    return isInBurrow(state.skretFromId) || state.skretFromId == kInHole || state.skretToId == kInHole;
}

} // namespace

Surface::Surface(ScriptedScene& scene)
    : ViewFeature(scene, View::Surface), mLayer(scene.emplaceChild<Container>()) {
    mLayer->setPivot(kPivot);
    mLayer->setVisible(false);
    onLayout([this](const CameraView& view) { layOut(view); });
    onPlaced({"Pozirac1", "Pozirac2", "Pozirac3", "Pozirac4", "Pozirac5", "Pozirac6"},
             [](TimelineMovie& eater) { eater.gotoAndPlay(rng().below(kEaterFrames)); });
    onLabel("sndSmich", [] { sounds().playSoundVariation("Univerzal/SkretPinkBambule08v", 5); });
    onDispose([this] { giveSkyBack(); });
}

Surface::~Surface() = default;

void Surface::enter() {
    mLayer->setVisible(true);
    scene().setAnimSkretLayer(mLayer);
    if (mLayer->numChildren() == 0) {
        initPovrch();
    } else {
        initPovrchState();
        for (const auto& clip : mLife)
            clip->playAll();
    }
    stars().setVisible(true);
}

void Surface::leave() {
    feature<Vent>().stop();
    mLayer->setVisible(false);
    stars().setVisible(false);
    feature<Vessel>().holder()->clear();
    feature<Tail>().stop();
    for (const auto& clip : mLife)
        clip->stopAll();
}

void Surface::putGnome() {
    insertAbove(feature<Hole>().rim(), gnome());
}

void Surface::initPovrch() {
    takeSky();
    mLayer->addChild(feature<Tail>().slot());
    addLife("TravaMesice", {729.25, 819.4});
    addLife("PoziraciVse", {1193, 878});
    addImage(*mLayer, "Mesicek/MesicekPovrch/KrytkaPoziraci", {{998, 830}});
    addLife("StetinyVse", {991, 990});
    Hole& hole = feature<Hole>();
    hole.build(*mLayer);
    putGnome();
    gnome().startAnimation("nuda");
    mLayer->addChild(feature<Vessel>().holder());
    addDragonHead({Head::A, 3}, *mLayer, {"Mesicek/MesicekPovrch/HlavaDrakA", {{1400, 620}}});

    scene().addHotspots(*mLayer, kHotspots);
    if (states().Mesicek.diraOtevrena)
        hole.showOpen();
    initPovrchState();
    global().setLastScenePosition(kFromSurface);
}

void Surface::initPovrchState() {
    camera().focusOnPointStrange = 1;
    gnome().changeKrokSound();
    atmoLoops().stopAllAtmoLoop(1);
    atmoLoops().playAtmoLoop(kOuterAtmosphere, 1, 2);
    stars().setRotation(kPi / 2);

    if (cameFrom(kFromTremor)) {
        // The gnome is still below: a game saved now resumes in the burrow.
        feature<Vessel>().stand();
        feature<Tail>().bend();
    } else {
        states().Mesicek.vNore = false;
        placeGnome();
        feature<Tail>().swing();
    }
}

void Surface::placeGnome() {
    Vessel& vessel = feature<Vessel>();
    arrive({{.tag = kFromBurrow,
             .setUp =
                 [&] {
                     vessel.stand();
                     feature<Hole>().letGnomeOut();
                 }},
            {.tag = "MesicekPovrchUfo", .setUp = [&vessel] { vessel.returnFromMap(); }},
            {.tag = "Vesmir", .setUp = [&vessel] { vessel.land(); }}},
           [&] {
               if (states().skretFromId == kCockpit)
                   return vessel.resumeAboard();
               vessel.stand();
               resumeSavedGame();
           });
}

void Surface::resumeSavedGame() {
    if (savedUnderground())
        gnome().moveToWaypoint(kAtHole);
    else
        gnome().moveToSavedWaypoint();
    gnome().show();
    camera().focusTo({0, 0.6, camera().spring.focusZoom}, Motion::AtOnce);
}

void Surface::takeSky() {
    mSky.emplace(scene(), StarSky::Follow::Never);
    stars().center(860, 540);
    stars().setSpeed(kSkyDrift);
}

void Surface::giveSkyBack() {
    if (!mSky)
        return;
    stars().setSpeed(Hvezdy::defaultSpeed());
    stars().setRotation(kRestingSkyRotation);
    stars().setVisible(true);
}

void Surface::addLife(std::string_view timeline, Point position) {
    mLife.push_back(scene().addAnimation(*mLayer, timeline, position).cast<TimelineObject>());
}

void Surface::layOut(const CameraView& view) {
    view.place(*mLayer, {.height = kLayerHeight});
    mLayer->setY(mLayer->y() + scene().scaleX() * kExtraPan * view.v);
}

} // namespace q3::mesicek
