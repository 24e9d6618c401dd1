/*
 * Keeps a fish jumping out of the water in an endless cycle and reacts when it is touched.
 * jumpAfter sets the timer, the jump plays the clip, and the clip's end label rests the fish,
 * which sets the next timer. The fish can be touched only between the start of a jump and its
 * return under water.
 */
#include "scenes/yellow/nadoba/Fish.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/core/Random.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/nadoba/Flies.h"
#include "scenes/yellow/nadoba/Layout.h"
#include "state/States.h"

namespace q3::nadoba {

namespace {

constexpr Point kInWater{1132, 743.5};
constexpr Point kBadgeFrom{1151, 836};
constexpr Point kBadgeTo{1151, 660};

} // namespace

Fish::Fish(ScriptedScene& scene) : Feature(scene) {
    onRelease("Ryba", [this] { touched(); });
    // Back under water (pryc), and still again at the end.
    onLabel("RybaPryc", [this] {
        sensors().disableSensor("Ryba");
        feature<Flies>().comeBack();
    });
    onLabel("RybaEnd", [this] { rest(); });
}

Fish::~Fish() = default;

void Fish::addTo(Container& middle) {
    mLayer = middle;
    mClip = addMovie(middle, "Ryba", kInWater);
    mClip->setVisible(true);
}

void Fish::jumpAfter(double seconds) {
    // Does nothing before addTo has made the clip. A new wait takes the place of the one held in
    // mJump.
    if (mClip)
        mJump.replace(after(seconds, [this] { jump(); }));
}

void Fish::jump() {
    mClip->play();
    sensors().enableSensor("Ryba");
    feature<Flies>().dodgeFish();
}

/// It jumps less often once it has been touched.
void Fish::rest() {
    const double r = rng().next();
    // With r at 0.5 the wait is 8 seconds before the first touch and 16 after it.
    jumpAfter(record().ryba ? 8 + 16 * r : 4 + 8 * r);
}

void Fish::touched() {
    // Turned off at once, so each jump takes one touch at most. The first touch ever earns the
    // achievement; later ones scare the flies.
    sensors().disableSensor("Ryba");
    sounds().playSoundVariation("Nadoba/RybaKvik02v", 1);
    if (record().ryba)
        return feature<Flies>().scare();
    record().ryba = true;
    global().addAchievement("Rybka", *mLayer, kBadgeFrom, kBadgeTo);
}

} // namespace q3::nadoba
