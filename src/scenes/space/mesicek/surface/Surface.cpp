#include "scenes/space/mesicek/surface/Surface.h"

#include "scenes/kit/DragonHeads.h"
#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Layout.h"
#include "scenes/space/mesicek/surface/Hole.h"
#include "scenes/space/mesicek/surface/Tail.h"
#include "scenes/space/mesicek/surface/Vessel.h"
#include "state/States.h"

namespace q3::mesicek {

namespace {

/// The moon is taller than the design area, so the camera pans this much further up and down. It is in
/// design units, so that every stage of one shape sees as far: scaled by the stage, a small screen saw less
/// of the sky and the star's top arm ran off it.
constexpr double kExtraPan = 600;

constexpr double kRestingSkyRotation = 0.5;
constexpr double kSkyDrift = 0.0000875;
constexpr int kEaterFrames = 800;

/// A game saved on the way into or out of the burrow has waypoints that lead nowhere on the surface.
bool savedUnderground() {
    const States& state = states();
    return isInBurrow(state.skretFromId) || state.skretFromId == kInHole || state.skretToId == kInHole;
}

} // namespace

Surface::Surface(ScriptedScene& scene, Container& layer)
    : Feature(scene), mLayer(layer), mSky(scene, StarSky::Follow::Never) {
    stars().center(860, 540);
    stars().setSpeed(kSkyDrift);
    onLayout([this](const CameraView& view) { panFurther(view); });
    onPlaced({"Pozirac1", "Pozirac2", "Pozirac3", "Pozirac4", "Pozirac5", "Pozirac6"},
             [](TimelineMovie& eater) { eater.gotoAndPlay(rng().below(kEaterFrames)); });
    onLabel("sndSmich", [] { sounds().playSoundVariation("Univerzal/SkretPinkBambule08v", 5); });
    onDispose([this] { giveSkyBack(); });
}

void Surface::enter() {
    scene().setAnimSkretLayer(mLayer);
    if (states().Mesicek.diraOtevrena)
        feature<Hole>().showOpen();
    initPovrchState();
    global().setLastScenePosition(kFromSurface);
}

void Surface::putGnome() {
    insertAbove(feature<Hole>().rim(), gnome());
}

void Surface::build() {
    mLayer.addChild(feature<Tail>().slot());
    addLife("TravaMesice", {729.25, 819.4});
    addLife("PoziraciVse", {1193, 878});
    addImage(mLayer, "Mesicek/MesicekPovrch/KrytkaPoziraci", {{998, 830}});
    addLife("StetinyVse", {991, 990});
    feature<Hole>().build(mLayer);
    putGnome();
    gnome().startAnimation("nuda");
    mLayer.addChild(feature<Vessel>().holder());
    addDragonHead({Head::A, 3}, mLayer, {"Mesicek/MesicekPovrch/HlavaDrakA", {{1400, 620}}});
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

void Surface::giveSkyBack() {
    stars().setSpeed(Hvezdy::defaultSpeed());
    stars().setRotation(kRestingSkyRotation);
    stars().setVisible(true);
}

void Surface::panFurther(const CameraView& view) {
    mLayer.setY(mLayer.y() + kExtraPan * view.v);
}

void Surface::addLife(std::string_view timeline, Point position) {
    scene().addAnimation(mLayer, timeline, position);
}

} // namespace q3::mesicek
