/*
 * Calls the star with the flute, lets the player turn its arms, and opens the hole when it is
 * solved. A flute drop starts mSpot, whose summon callback creates mStar. A touch on the arms
 * becomes mTurn, and its end snaps them to a notch and names the arm at the mouth. The star goes
 * either by itself once solved or through dismiss() when the gnome leaves P7, and release() then
 * clears everything. mTurn may exist just while mStar does, as the frame handler relies on it.
 */
#include "scenes/space/mesicek/star/StarGhost.h"

#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/Layout.h"
#include "scenes/space/mesicek/surface/Hole.h"
#include "scenes/space/mesicek/surface/Vessel.h"
#include "state/States.h"

namespace q3::mesicek {

namespace {

constexpr SpiritLook kLook{.trail = {.at = {1100.25, 50.4}, .scale = 0.5, .alpha = 0.4}};
constexpr Shot kStarView{-0.6923583604289133, 0.9759925065175545, 0.8};
constexpr int kPlayingMs = 11000;
constexpr double kDismissalSeconds = 4;
constexpr double kAtmosphereSeconds = 2.5;

void setAtmosphere(double volume) {
    atmoLoops().volumeAtmoLoop(kOuterAtmosphere, volume, kAtmosphereSeconds);
}

/// He plays the tune back after listening, so the first listening calls the star too.
FluteRow row() {
    return {
        .marker = "Dira",
        .at = {1375, 540},
        .hotspots = {"Dira"},
        .stands = {{kAtHole, kRight}},
        .listening = {.direction = Directions::DIRECTION_DOWN,
                      .ms = 9000,
                      .playAlongMs = kPlayingMs,
                      .tune = {"Mesicek/FletnickaZlutyMesicekHvezduchDuchzvuk", 0.8, Tune::Route::Sound}},
        .playing = {.direction = Directions::DIRECTION_DOWN,
                    .ms = kPlayingMs,
                    .ducking = {.atmosphere = 0, .atmosphereSeconds = kAtmosphereSeconds},
                    .tune = {"Mesicek/FletnickaZlutyMesicekHvezduchVyvolani", 0.5, Tune::Route::Sound}},
        .shot = kStarView,
        .atmosphere = kOuterAtmosphere,
        .heard = FluteRow::Heard::WhenListening,
    };
}

} // namespace

StarGhost::StarGhost(ScriptedScene& scene, Container& layer)
    : Feature(scene), mLayer(layer), mSpot(scene, layer, states().Mesicek.slyselDucha, row(),
                                           {.listen = [this] { camera().setFocusAC2(9, 12); },
                                            .play = [this] { camera().setFocusAC2(5, 8); },
                                            .listening =
                                                [this] {
                                                    setAtmosphere(0);
                                                    feature<Vessel>().dechVolume = 0.5;
                                                },
                                            .playing = [this] { feature<Vessel>().dechVolume = 0.5; },
                                            .summon = [this] { summon(); }}),
      mTrail(scene) {
    addFlute();
    addTouches();
    onLeave("P7", [this] { dismiss(); });
    onLabel("HvezdicePryc", [this] { onGone(); });
    sends("HvezdiceRemove");
    onLabel("HvezdiceRemove", [this] {
        // One that was sent away while still arriving has no departure to end it.
        if (!mStar->departing())
            release();
    });
    onLabel("DiraOtevrena", [this] { giveCameraBack(); });
}

StarGhost::~StarGhost() = default;

Point StarGhost::middle() const {
    // The fixed spot of the look, not the star's own position, so the bobbing doesn't disturb a
    // turn.
    return mTrail.trail().localToGlobal(kLook.spirit.at);
}

// Calling it

void StarGhost::addFlute() {
    onEnter({"P7", "P8", "P9"}, [this] {
        // With the hole open there is nothing left to call, so neither the glow nor the marker
        // appears.
        if (states().Mesicek.diraOtevrena)
            return;
        mSpot.glowIfHeard();
        mSpot.addMarker();
    });
    onLeave({"P7", "P8", "P9"}, [this] {
        fletna().setGlow(false);
        mSpot.removeMarker();
    });
    onDrop(Items::fletna, {"Dira", "P7", "P8", "P9"}, [this](const Drop& drop) { return takeFlute(drop); });
}

bool StarGhost::takeFlute(const Drop& drop) const {
    const bool onSpot = drop.on("Dira") || mSpot.marked();
    // A drop on a waypoint counts just while the spot is marked. use() stands last because it
    // starts the spot, which must not happen with the hole open or a star already there.
    return onSpot && !states().Mesicek.diraOtevrena && !mStar && mSpot.use();
}

void StarGhost::summon() {
    gnome().setEnabled(true);
    fletna().setGlow(false);
    mStar = make<DuchHvezdice>();
    mTrail.show(mLayer, mStar, kLook);
    // Moved below the shaft after being shown, so that the star appears from behind it.
    insertBelow(feature<Hole>().shaft(), mTrail.trail());
    // Rises from the look's 0.4 to 0.9.
    animate(mTrail.trail(), 2).alpha(0.9).ease(Ease::In);
    // Comes after show(), since the bobbing starts from the star's present height.
    mStar->startPohupovani();
    gnome().noIdle = true;
    setAtmosphere(0.7);
    // Zooming stays off until giveCameraBack().
    camera().setZoomEnabled(false);
}

// Playing with it

void StarGhost::addTouches() {
    onTouch("HvezdiceRamena", [this](TouchEvent& event) { onArmsTouched(event, event.currentTarget()); });
    onFrame([this] {
        if (mTurn)
            mStar->ramena().setRotation(mStar->ramena().rotation() + mTurn->step());
    });
    onTouch("HvezdiceStred", [](TouchEvent& event) {
        // A touch that begins at the centre must not reach the arms, where it would start a turn.
        if (event.find(event.currentTarget(), TouchPhase::Began))
            event.stopPropagation();
    });
    onRelease("HvezdiceStred", [this] {
        // While another finger turns the arms, the active arm is still the one from before the
        // turn, so the press is ignored.
        if (!mTurn)
            mStar->onStredPressed();
    });
}

void StarGhost::onArmsTouched(const TouchEvent& event, const DisplayObject& hotspot) {
    if (const Touch* began = event.find(hotspot, TouchPhase::Began)) {
        // Stops the snap to the last notch, which would pull against the new turn.
        mStar->ramena().removeTweens();
        mTurn.emplace(began->id, began->position - middle(), mStar->ramena().rotation());
        mStar->onRotationStart();
    }
    // Found by its id, so other fingers on the arms can't steer the turn or end it.
    const Touch* turning = mTurn ? event.findById(mTurn->touchId()) : nullptr;
    if (turning && turning->phase == TouchPhase::Moved)
        mTurn->follow(turning->position - middle());
    else if (turning && turning->phase == TouchPhase::Ended)
        endTurn();
}

void StarGhost::endTurn() {
    // Goes first, so that the frame handler adds no more steps to the rotation while the snap
    // runs.
    mTurn.reset();
    const Notch notch = nearestNotch(mStar->ramena().rotation());
    // Set at once, though the snap takes a second: a press on the centre meanwhile already works
    // on the new arm.
    mStar->aktivniRameno = notch.arm;
    animate(mStar->ramena(), 1).rotation(notch.rotation).ease(Ease::Out);
    mStar->onRotationStop();
}

// Its leaving

void StarGhost::dismiss() {
    // Each departure from P7 comes here, with or without a star.
    if (!mStar)
        return;
    // Ends a turn in progress, which also silences the wail and leaves the arms at a notch.
    if (mTurn)
        endTurn();
    gnome().noIdle = false;
    setAtmosphere(1);
    feature<Vessel>().dechVolume = 1;
    giveCameraBack();
    mStar->remove();
    // The rise to 0.9 may still be running and would work against the fade.
    mTrail.trail().removeTweens();
    animate(mTrail.trail(), kDismissalSeconds).alpha(0).ease(Ease::Out).then([this] {
        scene().onAnimLabel(nullptr, "HvezdiceRemove");
    });
}

void StarGhost::onGone() {
    gnome().noIdle = false;
    // Asked before release() drops the star. A dismissed star that has departed comes here too,
    // and without a solution the hole stays shut.
    if (mStar->solved())
        openHole();
    release();
}

void StarGhost::openHole() {
    // A solved star may leave without dismiss(), so the atmosphere and the breath are restored
    // here as well.
    setAtmosphere(1);
    sounds().playSound("Mesicek/HudbaNadobaMikro");
    feature<Vessel>().dechVolume = 1;
    feature<Hole>().open();
    gnome().radost();
}

void StarGhost::release() {
    inventory().show(Motion::Animated, Showing::Forced);
    // Cleared before mStar, which the frame handler uses whenever a turn exists.
    mTurn.reset();
    mTrail.remove();
    mStar = nullptr;
}

void StarGhost::giveCameraBack() {
    // Called at a dismissal and at "DiraOtevrena", so after a solution the camera stays held until
    // the hole has opened.
    camera().setZoomEnabled(true);
    camera().spring.focusZoom = 0.4;
    camera().spring.focusACScale = 5;
    camera().spring.focusACStart = CameraSpring::kRampStart;
}

} // namespace q3::mesicek
