/*
 * Runs playing and listening as stages driven by the sprite's labels. `play` and `listen` store
 * end times and directions in the session and raise the flute, after a turn if he faces the other
 * way. Each loop end then compares the clock with the stored time and starts either another
 * randomly drawn loop or the next stage. Scene hooks may begin new actions, so the order of steps
 * around them matters.
 */
#include "game/gnome/Flute.h"

#include "engine/Engine.h"
#include "game/core/Global.h"
#include "game/core/Scene.h"
#include "game/gnome/GnomeParts.h"
#include "game/gui/Inventory.h"

namespace q3 {
namespace {

using namespace Directions;

/// Added to the listening time when he has to turn first.
constexpr double kTurnMs = 1000;

struct Loops {
    std::string_view level;
    std::string_view up;
    std::string_view down;

    // Anything but up or down opens level, so for listening DIRECTION_UP_ONLY takes the up loop
    // only from the second loop on.
    [[nodiscard]] std::string_view first(int direction) const {
        return direction == DIRECTION_UP ? up : direction == DIRECTION_DOWN ? down : level;
    }
};

constexpr Loops kPlay{"Hraje", "HrajeNahoru", "HrajeDolu"};
constexpr Loops kListen{"Nasloucha", "NaslouchaNahoru", "NaslouchaDolu"};

// One draw is cut by cumulative limits: 0.8 gives down for horizontal, but level for up and for
// down.
std::string_view nextPlayingLoop(int direction) {
    const double r = rng().next();
    switch (direction) {
    case DIRECTION_HORIZONTAL: return r < 0.7 ? kPlay.level : r < 0.85 ? kPlay.down : kPlay.up;
    case DIRECTION_UP: return r < 0.7 ? kPlay.up : r < 0.9 ? kPlay.level : kPlay.down;
    case DIRECTION_DOWN: return r < 0.7 ? kPlay.down : r < 0.9 ? kPlay.level : kPlay.up;
    default: return r < 0.4 ? kPlay.level : r < 0.7 ? kPlay.down : kPlay.up;
    }
}

std::string_view nextListeningLoop(int direction) {
    const double r = rng().next();
    switch (direction) {
    case DIRECTION_UP: return r < 0.7 ? kListen.up : kListen.level;
    case DIRECTION_DOWN: return r < 0.7 ? kListen.down : kListen.level;
    case DIRECTION_UP_ONLY: return kListen.up;
    default: return r < 0.7 ? kListen.level : r < 0.85 ? kListen.down : kListen.up;
    }
}

void returnButton() {
    if (const Ref<Inventory>& bar = global().guiInventory())
        bar->releaseFletna();
}

void callHook(void (Scene::*hook)(int), int waypoint) {
    if (const Ref<Scene> scene = global().currentScene())
        (*scene.*hook)(waypoint);
}

} // namespace

std::string_view Flute::sheet() {
    const Ref<Fletna> button = global().guiFletna();
    return button && button->isGlowing() ? gnome_sheet::kGlowingFlute : gnome_sheet::kFlute;
}

// True means he stood there already and the action was reported within this call; false means a
// walk was ordered instead.
bool Flute::goTo(int waypoint, std::string_view action) {
    if (mGnome.self.isStandingAt(waypoint)) {
        if (const Ref<Scene> scene = global().currentScene())
            scene->onWPAction(waypoint, action);
        return true;
    }
    mGnome.walker.setForceRun(true);
    mGnome.walker.walkToAndDo(waypoint, action);
    mGnome.walker.setForceRun(false);
    return false;
}

// The time includes the raising and any turn, and is checked only as a loop ends. With 3000 asked
// for at 10000, a loop ending at 12900 is followed by another whole one.
void Flute::play(int ms, int direction, int side) {
    mSession.playingEnds = engine().now() + ms;
    mSession.playDirection = direction;
    raise("FletnaStart", side);
}

void Flute::listen(int direction, int side, int listenDuration, int playDuration) {
    mSession.listeningDirection = direction;
    mSession.listeningEnds = engine().now() + listenDuration;
    // At 10000, with 4000 to listen and 3000 to play, the ends are 14000 and 17000; a turn moves
    // only the first, to 15000.
    mSession.playingEnds = playDuration > 0 ? mSession.listeningEnds + playDuration : 0;
    if (side != mGnome.figure.facing())
        mSession.listeningEnds += kTurnMs;
    raise("NaslouchaStart", side);
}

void Flute::raise(std::string_view animation, int side) {
    if (const Ref<Fletna> button = global().guiFletna())
        button->fadeOut();
    if (side == mGnome.figure.facing())
        return mGnome.poses.start(animation);
    // A walk that he was about to begin would go on after the turn, and the scene would wait for good.
    if (mGnome.timeline.waypointHere() != kNoWaypoint)
        mGnome.itinerary.path.clear();
    mGnome.poses.start("Otocka");
    // Goes ahead of whatever else is queued, since the raising belongs directly after the turn.
    mGnome.idler.queue.emplace_front(animation);
}

void Flute::stopListening() {
    // With both at 0, the next loop end finds the listening over and no playing to follow, and so
    // calls `endListening`.
    if (mGnome.state.walkType == WalkType::Listening)
        mSession.listeningEnds = mSession.playingEnds = 0;
}

void Flute::endListening() {
    mGnome.poses.start("NaslouchaKonec", mGnome.figure.sheet());
    callHook(&Scene::onListenFlueteEnding, mGnome.itinerary.current);
}

void Flute::onRaising() {
    tellScene("FletnaStart");
}

void Flute::onPlayingStarted() {
    tellScene("FletnaStart2");
    mGnome.poses.start(kPlay.first(mSession.playDirection));
}

void Flute::onPlayingLoopEnd() {
    const bool over = engine().now() >= mSession.playingEnds;
    mGnome.poses.start(over ? "FletnaKonec" : nextPlayingLoop(mSession.playDirection));
}

void Flute::onPlayingOver() {
    returnButton();
    // Settling comes before the hook, so that it cannot override what the hook begins.
    mGnome.poses.settle();
    callHook(&Scene::onPlayFlueteComplete, mGnome.itinerary.current);
}

void Flute::onListeningStarted() {
    mGnome.poses.start(kListen.first(mSession.listeningDirection));
    tellScene("NaslouchaStart");
}

void Flute::onListeningLoopEnd() {
    if (engine().now() < mSession.listeningEnds) {
        mGnome.poses.start(nextListeningLoop(mSession.listeningDirection));
        if (mSession.listeningDirection == DIRECTION_UP_ONLY)
            mGnome.figure.setFps(rng().between(20, 30));
    } else if (mSession.playingEnds > 0) {
        mGnome.poses.start("NaslouchaHraje", gnome_sheet::kGlowingFlute);
    } else {
        endListening();
    }
}

void Flute::onListeningOver() {
    returnButton();
    // Must precede the hook: `Gestures::free` refuses a listening gnome, so a gesture asked for
    // there would be lost.
    mGnome.state.walkType = WalkType::Idle;
    callHook(&Scene::onListenFlueteComplete, mGnome.itinerary.current);
    // A walk that the hook has begun must not be cut off.
    if (!mGnome.timeline.playing())
        mGnome.poses.settle();
}

void Flute::tellScene(std::string_view label) {
    if (const Ref<Scene> scene = global().currentScene())
        scene->onAnimLabel(&mGnome.self, label);
}

} // namespace q3
