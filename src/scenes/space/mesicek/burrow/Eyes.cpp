/*
 * Turns the beetle's pupils towards touches and blinks by hiding them. build() has to run before
 * startBlinking(), since the blink handler uses mPupils unchecked, while touches before build()
 * are ignored.
 */
#include "scenes/space/mesicek/burrow/Eyes.h"

#include "engine/input/TouchEvent.h"
#include "scenes/kit/Kit.h"
#include "scenes/space/mesicek/burrow/Antennae.h"

#include <cmath>

namespace q3::mesicek {

namespace {

constexpr Point kPlace{964, 502};
constexpr Point kReach{3, 2};
constexpr double kShutSeconds = 0.05;
constexpr double kLongestStare = 3;

} // namespace

Eyes::Eyes(ScriptedScene& scene) : Feature(scene) {
    scene.touched.connect(scope(), [this](TouchEvent& event) {
        if (const Touch* touch = event.find(event.currentTarget(), TouchPhase::Began); touch && mPupils)
            lookAt(*touch);
    });
}

Container& Eyes::build(Container& layer) {
    const auto holder = layer.emplaceChild<Container>();
    holder->setPosition(kPlace);
    // The holder keeps the place, so the position of mPupils is just the offset of the gaze.
    mPupils = holder->emplaceChild<Container>();
    return *mPupils;
}

void Eyes::startBlinking() {
    // With next() at 0.5 the first blink comes after 2.5 seconds.
    mBlinkIn = 1 + kLongestStare * rng().next();
    // One handler for every blink, so that blinking allocates nothing.
    mBlink.replace(onFrame([this](double seconds) {
        mBlinkIn -= seconds;
        if (mBlinkIn <= kTimeTolerance)
            onMrknuti();
    }));
}

void Eyes::lookAt(const Touch& touch) {
    const Point target = touch.locationIn(*mPupils);
    // Just the direction counts, not the distance: a target of (10, 0) moves the pupils to (3, 0),
    // one of (0, 10) to (0, 2).
    const double angle = std::atan2(target.y, target.x);
    mPupils->setPosition(kReach.x * std::cos(angle), kReach.y * std::sin(angle));
}

/// A blink (mrknuti) begins or ends.
void Eyes::onMrknuti() {
    const bool opening = !mPupils->visible();
    mPupils->setVisible(opening);
    // After 0 tones calm is 1; after 7 it is 0, and open pupils shut again on the next frame.
    const double calm = 1 - feature<Antennae>().tonesPlayed() / 7.0;
    mBlinkIn = opening ? kLongestStare * rng().next() * calm : kShutSeconds;
}

} // namespace q3::mesicek
