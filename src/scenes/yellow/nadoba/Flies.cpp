/*
 * Keeps one swarm clip and two hotspots, Mouchy at its first place and Mouchy2 at the fountain,
 * with the saved flag mouchyNadoba deciding which one counts. A release scares the swarm or, at
 * the first place once kytky is set, sends it over to the fountain. Both turn the hotspot off and
 * leave its return to one shared timer, mReturn. The constructor sets up clip and handlers, while
 * start() has to wait until the hotspots exist.
 */
#include "scenes/yellow/nadoba/Flies.h"

#include "assets/timeline/TimelineMovie.h"
#include "game/core/FadeQuad.h"
#include "scenes/kit/Kit.h"
#include "scenes/yellow/nadoba/Fish.h"
#include "scenes/yellow/nadoba/Layout.h"
#include "state/States.h"

namespace q3::nadoba {

namespace {

constexpr Point kFirstPlace{122.8, 236.55};
constexpr Point kAtFountain{1100, 710};
constexpr double kFps = 30;
constexpr double kMoveSeconds = 4.5;
constexpr double kBackAfterScare = 1.5;
constexpr double kBackAfterMove = 4;
/// The fish first jumps at them this long after they arrive.
constexpr double kFirstJump = 8;

} // namespace

Flies::Flies(ScriptedScene& scene, Container& middle) : Feature(scene), mMiddle(middle) {
    mClip = addMovie(middle, "MouchyVse", kFirstPlace);
    onRelease("Mouchy", [this] { record().kytky ? move() : scare(); });
    onRelease("Mouchy2", [this] { scare(); });
    // They move by themselves at the end of the fade-in, unless the screen went black again meanwhile.
    onLabel("onZatmeni", [this] {
        if (!record().mouchyNadoba && record().kytky && global().qZatmivacka().alpha() < 1)
            move();
    });
    onEnter("P14", [this] {
        // An enabled Mouchy2 means the swarm sits settled at the fountain, so a swarm already
        // scared off is not startled again.
        if (sensors().getSensor("Mouchy2")->enabled())
            scare();
    });
    onLeave({"P13", "P14"}, [this] {
        if (sensors().getSensor("Mouchy2")->enabled())
            scare();
    });
}

Flies::~Flies() = default;

bool Flies::atFountain() {
    return record().mouchyNadoba;
}

std::string_view Flies::activeHotspot() {
    return atFountain() ? "Mouchy2" : "Mouchy";
}

void Flies::start() {
    if (!atFountain())
        return sensors().enableSensor("Mouchy");
    mClip->setPosition(kAtFountain);
    mMiddle.addChild(mClip);
    sensors().enableSensor("Mouchy2");
    if (hasWater())
        feature<Fish>().jumpAfter(kFirstJump);
}

void Flies::move() {
    sensors().disableSensor("Mouchy");
    mClip->setFps(kFps);
    mClip->speedUp(80, 6, kFps);
    // Set at take-off, not on landing, so that rearm() brings back Mouchy2. That happens after 4
    // s, half a second before the 4.5 s flight ends.
    record().mouchyNadoba = true;
    animate(*mClip, kMoveSeconds).position(kAtFountain);
    sounds().playSound("Nadoba/MouchyPresun01");
    rearm(kBackAfterMove);
    if (hasWater())
        feature<Fish>().jumpAfter(kFirstJump);
}

void Flies::scare() {
    startle();
    sensors().disableSensor(activeHotspot());
    rearm(kBackAfterScare);
}

// Unlike scare() this starts no timer; the caller ends it with comeBack().
void Flies::dodgeFish() {
    startle();
    sensors().disableSensor("Mouchy2");
}

void Flies::comeBack() {
    sensors().enableSensor("Mouchy2");
}

void Flies::startle() {
    sounds().playSoundVariation(atFountain() ? "Nadoba/MouchyVyplaseni01v" : "Nadoba/MouchyVyplaseniL01v", 2);
    mClip->speedUp(60, 4, kFps);
}

void Flies::rearm(double seconds) {
    // The hotspot is picked when the delay ends, by where the swarm belongs then.
    mReturn.replace(after(seconds, [] { sensors().enableSensor(activeHotspot()); }));
}

} // namespace q3::nadoba
