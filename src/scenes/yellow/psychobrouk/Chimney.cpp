/*
 * Runs the smoke of the cook's house and the chain of events that holding the chimney shut sets
 * off. hold() moves the smoke from the chimney to the window and plays the clip; its label
 * KominekZavreny leads to closed(), and from there two timed steps thicken the smoke and send the
 * cook out. The timers post scene labels instead of calling the next step directly, so other
 * features can answer them as well. Letting go cancels the chain and turns the smoke back. In the
 * trance no smoke is built, and the steps that touch it check smoking() first.
 */
#include "scenes/yellow/psychobrouk/Chimney.h"

#include "assets/timeline/TimelineMovie.h"
#include "effects/Textures.h"
#include "effects/emitters/Smoke3.h"
#include "game/core/Screen.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/psychobrouk/Cook.h"
#include "scenes/yellow/psychobrouk/Layout.h"
#include "scenes/yellow/psychobrouk/Scenery.h"
#include "state/States.h"

namespace q3::psychobrouk {

namespace {

struct SmokeRow {
    int particles;
    std::string_view texture;
    // The emitter's own Plume type, not the enum of the same name inside Chimney that picks a row.
    Plume plume;
    double alpha;
    Point at;
    double rate;
    bool emitting;
};

constexpr double kDefaultRate = 10;
constexpr double kSlowRate = 2;
constexpr double kDoorRate = 5;
constexpr double kWindowClosed = 1;
constexpr double kWindowThick = 3;

// Indexed by Chimney::Plume, so the rows must keep the enum's order: chimney smoke, dust, window,
// door.
const SmokeRow kSmokeRows[] = {
    {30,
     "Psychobrouk/PsychobroukStred/Smoke4",
     {150, 80, -100, -130, 0.3, 1.6, 0.001},
     0.7,
     {1540, 492},
     kDefaultRate,
     true},
    {20,
     "Psychobrouk/PsychobroukStred/PrachOblak001",
     {150, 80, -100, -130, 0.3, 1.2, 0.001},
     0.7,
     {1540, 492},
     kSlowRate,
     true},
    {50,
     "Psychobrouk/PsychobroukStred/Smoke4",
     {120, 110, -90, -140, 0.35, 1.2, 0.001},
     0.3,
     {1396, 753},
     kSlowRate,
     false},
    {30,
     "Psychobrouk/PsychobroukStred/Smoke3",
     {60, 50, -60, -110, 0.5, 1.3, 0.001},
     0.3,
     {1499, 784},
     kSlowRate,
     false},
};

constexpr Point kClipAt{1519, 449};
constexpr int kClosingFrame = 2;
constexpr double kSmokeOutSeconds = 1;
constexpr double kCookOutSeconds = 2;
constexpr double kLookZoom = 0.2;
constexpr double kLookZoomPerDpi = 0.4;
constexpr double kLookPanSpring = 2;
constexpr double kLookZoomSpring = 3;

// The zoom grows with the screen's scale: a scale of 0.5 gives 0.2 + 0.4 * 0.5 = 0.4.
Shot chimneyView() {
    return {-0.7802491221439215, -0.5429668163798806,
            kLookZoom + kLookZoomPerDpi * global().screen().scaleByDPIinPercent()};
}

} // namespace

Chimney::Chimney(ScriptedScene& scene, Scenery& scenery)
    : Feature(scene), mScenery(scenery),
      // The finger lets go also where the chimney's hotspot has been switched off meanwhile.
      mHold(scene, "Kominek", {.grab = [this] { hold(); }, .letGo = [this] { onKominekReleased(); }}) {
    sends({"KourOkno", "KucharVen"});
    // Once the chimney has been let go the label is ignored, so the clip is not stopped there on
    // its way on.
    onLabel("KominekZavreny", [this] {
        if (mHeld)
            closed();
    });
    onLabel("KourOkno", [this] { smokeThickens(); });
    onDispose([this] {
        mTimeout.cancel();
        removeSmoke();
        discard(mClip);
    });
}

Chimney::~Chimney() = default;

void Chimney::build(Container& layer) {
    const bool trance = states().Psychobrouk.isPsychoMode;
    // The chimney's smoke is added before the clip and the other three after it, which puts the
    // clip between them in the layer's drawing order.
    if (!trance) {
        addSmoke(layer, ChimneySmoke);
        atmoLoops().playAtmoLoop(kAtmosphere, 1);
    }
    mClip = addMovie(layer, "Kominek", kClipAt);
    mClip->stop();
    if (trance)
        return;
    for (const Plume plume : {Dust, WindowSmoke, DoorSmoke})
        addSmoke(layer, plume);
    // Only these two smoke from the start, so only they join the normal look's set.
    for (const Plume plume : {ChimneySmoke, Dust})
        mScenery.twins().members(yellow::TwinFade::Set::Normal).push_back(mSmoke[plume]);
}

void Chimney::addSmoke(Container& layer, Plume plume) {
    const SmokeRow& row = kSmokeRows[plume];
    auto smoke = layer.emplaceChild<Smoke3>(row.particles, effectTexture(row.texture), row.plume);
    smoke->setAlpha(row.alpha);
    smoke->setPosition(row.at);
    smoke->setRate(row.rate);
    smoke->setTouchable(false);
    // Window and door smoke are switched off before the start, and wait for hold() or
    // startDoorSmoke() to enable them.
    if (!row.emitting) {
        smoke->setEnabled(false);
        smoke->restart();
    }
    smoke->start();
    mSmoke[plume] = smoke;
}

// The four emitters are built and dropped together, which is why smoking() needs to look at the
// first one only.
void Chimney::removeSmoke() {
    for (auto& smoke : mSmoke)
        discard(smoke);
}

void Chimney::setWindowRate(double rate) const {
    if (smoking())
        mSmoke[WindowSmoke]->setRate(rate);
}

void Chimney::startDoorSmoke(double rate) const {
    if (!smoking())
        return;
    mSmoke[DoorSmoke]->setEnabled(true);
    mSmoke[DoorSmoke]->setRate(rate);
}

// Changes the rate alone; a door whose smoke is off stays off, unlike with startDoorSmoke().
void Chimney::setDoorRate(double rate) const {
    if (smoking())
        mSmoke[DoorSmoke]->setRate(rate);
}

/// The smoke goes out of the window instead, and the camera looks down at the house.
void Chimney::hold() {
    if (smoking()) {
        mSmoke[ChimneySmoke]->setEnabled(false);
        mSmoke[Dust]->setEnabled(false);
        mSmoke[WindowSmoke]->setEnabled(true);
        // A cook who is already outside and may not go back yet has left the door open to the
        // smoke, so it starts at once.
        const Cook& cook = feature<Cook>();
        if (cook.outside() && !cook.mayGoBack())
            startDoorSmoke(kDoorRate);
    }
    camera().disableZoomImmediate();
    camera().focusTo(chimneyView());
    camera().setFocusAC2(kLookPanSpring, kLookZoomSpring);
    // Must be set before the clip plays, as the closing label does nothing while this is false.
    mHeld = true;
    mClip->gotoAndPlay(kClosingFrame);
}

void Chimney::closed() {
    mClip->stop();
    setWindowRate(kWindowClosed);
    // The chain starts only with the cook inside and no step already pending, so a timer under way
    // is not set back.
    if (smoking() && !timeoutPending() && !feature<Cook>().outside())
        smokeOutAgain();
}

// After 1 second KourOkno thickens the smoke, and 2 seconds later KucharVen sends the cook out, 3
// seconds in all.
void Chimney::smokeOutAgain() {
    mTimeout.replace(afterMs(kSmokeOutSeconds * 1000, [this] { scene().onAnimLabel(nullptr, "KourOkno"); }));
}

void Chimney::smokeThickens() {
    setWindowRate(kWindowThick);
    // Asked again because the cook may have gone out during the wait; the window still thickens
    // then, but no run is set.
    if (mHeld && !feature<Cook>().outside())
        mTimeout.replace(
            afterMs(kCookOutSeconds * 1000, [this] { scene().onAnimLabel(nullptr, "KucharVen"); }));
}

void Chimney::onKominekReleased() {
    // Makes the call harmless when nothing is held, so a second release changes neither the smoke
    // nor the camera.
    if (!mHeld)
        return;
    if (smoking()) {
        mSmoke[ChimneySmoke]->setEnabled(true);
        mSmoke[Dust]->setEnabled(true);
        mSmoke[WindowSmoke]->setEnabled(false);
        mSmoke[DoorSmoke]->setEnabled(false);
    }
    mHeld = false;
    // Without this a pending step would still send the cook out after the chimney is open again.
    mTimeout.cancel();
    mClip->play();
    camera().setZoomEnabled(true);
}

} // namespace q3::psychobrouk
