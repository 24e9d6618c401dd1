/*
 * Moves a bird from perch to perch along a flight clip. Each newly placed bird stops the flight
 * and becomes mPerched, its label then picks poses or departure, and flyOn lets the flight play on
 * to the next. A tap or the gnome's arrival nearby also sends it off.
 */
#include "scenes/termite/jungle/Bird.h"

#include "assets/timeline/TimelineMovie.h"
#include "scenes/kit/Kit.h"

namespace q3::jungle {

namespace {

/// On its first perch it sits still at first.
constexpr int kFirstPose = 4;
constexpr int kPoses = 3;
/// From the middle of the bird to the corner of its hotspot.
constexpr double kHotspotInset = 36;
constexpr double kFleeChance = 0.5;
constexpr double kRoamChance = 0.05;

/// He is close enough to frighten it.
bool gnomeNear() {
    const int at = gnome().WPCurrentId();
    return at >= 14 && at <= 17;
}

} // namespace

Bird::Bird(ScriptedScene& scene) : Feature(scene) {
    onPlaced("Pipak", [this](TimelineMovie& bird) { perched(bird); });
    onLabel("Pip", [this] { pip(); });
    onRelease("Pipak", [this] { flyOn(); });
    onEnter({"P14", "P15", "P16"}, [this] {
        if (mFlight && !mFlight->isPlaying())
            flyOn();
    });
}

Bird::~Bird() = default;

void Bird::start(Container& near) {
    mFlight = near.childByName("Pipak").cast<TimelineMovie>();
    mStarted = true;
    placeHotspot();
}

// A bird may be placed before start has found the flight clip; it is remembered, and start places
// the hotspot then.
void Bird::perched(TimelineMovie& bird) {
    mPerched = bird;
    if (auto* flight = dynamic_cast<TimelineMovie*>(bird.parent()))
        flight->stop();
    if (std::exchange(mFirstPerch, false))
        bird.jumpToFrame(kFirstPose);
    if (mStarted)
        placeHotspot();
}

void Bird::placeHotspot() {
    if (!mPerched || !mFlight)
        return;
    ISensor& spot = hotspot("Pipak");
    spot.setEnabled(gnomeNear());
    spot.setPosition(mFlight->x() + mPerched->x() - kHotspotInset,
                     mFlight->y() + mPerched->y() - kHotspotInset);
}

// From frame 1 it takes a pose on 2 to 4. From a pose it flies off with a chance of 0.5 if he
// stands at 14 or 15, else 0.05; staying, it may return to frame 1.
void Bird::pip() {
    if (!mPerched)
        return;
    if (mPerched->currentFrame() == 1) {
        mPerched->jumpToFrame(2 + rng().below(kPoses));
        return;
    }
    const int at = gnome().WPCurrentId();
    const bool close = !gnome().isWalking() && (at == 14 || at == 15);
    if (rng().chance(close ? kFleeChance : kRoamChance))
        flyOn();
    else
        mPerched->jumpToFrame(1 + rng().below(close ? kPoses : kPoses + 1));
}

// Clearing mPerched makes pip do nothing until the next bird is placed.
void Bird::flyOn() {
    sensors().disableSensor("Pipak");
    mPerched = nullptr;
    if (mFlight)
        mFlight->play();
}

} // namespace q3::jungle
