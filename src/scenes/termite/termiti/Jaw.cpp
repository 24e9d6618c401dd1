/*
 * Moves the jaw by an endless tween while it is free and by a spring while it is held. grab()
 * takes the tween off and notes the angle, drag() only sets the wanted angle mCelistRot, and
 * spring() follows it on each frame with mCelistRotReal. letGo() closes the jaw by a tween and
 * then starts the swing again. drag() needs mLayer, so addHotspot() has to come before any touch.
 */
#include "scenes/termite/termiti/Jaw.h"

#include "engine/time/Tween.h"
#include "game/core/camera/Camera.h"
#include "scenes/kit/Kit.h"

#include <algorithm>

namespace q3::termiti {

namespace {

constexpr Hotspot kHotspot{"Celist", {693, 854, 253, 75}, std::nullopt, Disabled};
constexpr Point kJawAt{158, 992};
constexpr Point kHinge{158, 178};
constexpr double kClosed = 0.01;
constexpr double kSwingOpen = 0.04;
constexpr double kSwingSeconds = 8;
constexpr double kShutSeconds = 2;
/// The finger's angle about the hinge, turned so that the grab point gives about 0.05.
constexpr double kDragTurn = 0.3;
constexpr double kMostOpen = 0.2;
/// Past this the jaw creaks.
constexpr double kCreakAt = 0.1;
/// The spring closes a tenth of the gap each frame, but opens no faster than the first and shuts no faster
/// than the second.
constexpr double kSpringShare = 0.1;
constexpr double kMostOpening = 0.0015;
constexpr double kMostShutting = 0.003;

constexpr std::string_view kGrabSound = "Termiti/TlamaVelkaUchop01";
constexpr std::string_view kCreakOpen = "Termiti/TlamaVelkaSun13Up";
constexpr std::string_view kCreakShut = "Termiti/TlamaVelkaSun12Down";

} // namespace

Jaw::Jaw(ScriptedScene& scene) : Feature(scene) {
    mHold.emplace(scene, kHotspot.name,
                  HoldHandlers{.grab = [this](const Touch& touch) { grab(touch); },
                               .move = [this](const Touch& touch) { drag(touch); },
                               .letGo = [this] { letGo(); }});
    onFrame([this] {
        if (mHold->held())
            spring();
    });
}

void Jaw::addHotspot(Container& skull) {
    mLayer = skull;
    scene().addHotspot(skull, kHotspot);
}

Ref<DisplayObject> Jaw::build(Container& skull) {
    imgSpodniCelist = addImage(skull, "Termiti/Termiti2/KunSpodniCelist", {kJawAt, 1, kClosed});
    imgSpodniCelist->setName("KunSpodniCelist");
    imgSpodniCelist->setPivot(kHinge);
    startCelist();
    return imgSpodniCelist;
}

void Jaw::startCelist() {
    sensors().enableSensor(kHotspot.name);
    animate(*imgSpodniCelist, kSwingSeconds)
        .rotation(kSwingOpen)
        .ease(Ease::InOut)
        .reverse()
        .repeat(Tween::kForever);
}

void Jaw::grab(const Touch& touch) {
    camera().disableZoomImmediate();
    sounds().playSound(kGrabSound);
    imgSpodniCelist->removeTweens();
    mGrabOffset = touch.locationIn(hotspot(kHotspot.name));
    // Wanted and tracked angle both start at the jaw's present one, so it does not jump when
    // touched.
    mCelistRot = mCelistRotReal = imgSpodniCelist->rotation();
}

// With the grab offset taken off, the finger starts as the hotspot's corner, 535 right of the
// hinge and 138 above it, which gives 0.3 - 0.25 = 0.05. Drawn down by 50 it wants 0.3 - 0.16 =
// 0.14; by 100 it would want 0.23 and is held at 0.2.
void Jaw::drag(const Touch& touch) {
    const Point to = touch.locationIn(*mLayer) - imgSpodniCelist->position() - mGrabOffset;
    mCelistRot = std::clamp(kDragTurn + std::atan2(to.y, to.x), 0.0, kMostOpen);
}

// From 0.05 towards 0.2 a tenth of the gap would be 0.015, so the cap of 0.0015 applies for about
// 90 frames, until the gap is down to 0.015; from there the steps shrink with it.
void Jaw::spring() {
    const double step =
        std::clamp(kSpringShare * (mCelistRot - mCelistRotReal), -kMostShutting, kMostOpening);
    mCelistRotReal += step;
    // The creaks hear the tracked rotation move before the jaw takes its step.
    const double rotation = imgSpodniCelist->rotation();
    if (!std::isnan(mCelistRotPrev)) {
        // The flag gives one creak for a rise past 0.1, and the next only after a fall back below
        // it.
        if (rotation > kCreakAt && mCelistRotReal > mCelistRotPrev && !bVrzNahoru) {
            sounds().playSound(kCreakOpen);
            bVrzNahoru = true;
        } else if (rotation < kCreakAt && mCelistRotReal < mCelistRotPrev && bVrzNahoru) {
            sounds().playSound(kCreakShut);
            bVrzNahoru = false;
        }
    }
    mCelistRotPrev = mCelistRotReal;
    imgSpodniCelist->setRotation(rotation + step);
}

void Jaw::letGo() {
    if (imgSpodniCelist->rotation() > kCreakAt)
        creakShut();
    // It ends at kClosed, where the swing of startCelist() begins, so the one runs into the other
    // without a jump.
    animate(*imgSpodniCelist, kShutSeconds).rotation(kClosed).ease(Ease::Out).then([this] { startCelist(); });
    camera().setZoomEnabled(true);
}

void Jaw::creakShut() {
    sounds().playSound(kCreakShut);
    bVrzNahoru = false;
}

} // namespace q3::termiti
