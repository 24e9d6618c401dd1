/*
 * Turns clip labels and touches into the next pose of a crab, partly by chance. The habits object
 * keeps only the site and the source of chance; what changes from call to call, the panic count,
 * the pose, the direction and the path frame, lives in the crab that is passed in, so one object
 * can serve several crabs. A fright fills the panic count, and the standing and stepping labels
 * then use it up.
 */
#include "scenes/spout/CrabHabits.h"

#include "assets/timeline/TimelineMovie.h"
#include "engine/Engine.h"
#include "scenes/spout/KrabiCesta.h"

#include <algorithm>

namespace q3::spout {
namespace {

// Poses, facing forward, named after what chooses them.
constexpr int kStand = 1;
constexpr int kStopOne = 2;
constexpr int kStopTwo = 3;
constexpr int kDuck = 4;
constexpr int kWalk = 5;
constexpr int kScuttle = 6;
constexpr int kBurrow = 7;
constexpr int kHideOne = 8;
constexpr int kHideTwo = 9;

// Path frames that a crab must be past to hide when touched, and to go on burrowing or panicking; the
// reversed crab must be before the far one.
constexpr int kTouchFrames = 15;
constexpr int kBurrowFrames = 20;
constexpr int kFarFrames = 225;

// Compares raw clip frames, so a pose facing back has to be listed separately: kStopOne is frame 2
// forward and 11 backward.
bool shows(const KrabiCesta& crab, std::initializer_list<int> frames) {
    const int shown = crab.krab().currentFrame();
    return std::find(frames.begin(), frames.end(), shown) != frames.end();
}

} // namespace

CrabHabits::CrabHabits(const CrabSite& site, Chance chance) : mSite(site), mChance(std::move(chance)) {
    // Calling an empty std::function would throw, so a missing source is replaced by the engine's
    // random numbers.
    if (!mChance)
        mChance = [] { return rng().next(); };
}

bool CrabHabits::touch(KrabiCesta& crab) const {
    // Both limits are strict: an ordinary crab hides from path frame 16 on, the reversed one up to
    // frame 224.
    const bool far = reversed(crab) ? crab.currentFrame() < kFarFrames : crab.currentFrame() > kTouchFrames;
    if (!far)
        return false;
    crab.changeKrabFrame(mChance() < 0.5 ? kHideOne : kHideTwo);
    // The hotspot stays off until a "Turn", "Jump" or "Hide" label switches it on again.
    enableHotspot(crab, false);
    return true;
}

bool CrabHabits::onLabel(KrabiCesta& crab, std::string_view label) const {
    if (label == "Stoji") {
        stand(crab);
    } else if (label == "Krok") {
        step(crab);
    } else if (label == "Stop") {
        crab.changeKrabFrame(mChance() < 0.5 ? kStopOne : kStopTwo);
    } else if (label == "Chuze") {
        crab.changeKrabFrame(kWalk);
    } else if (label == "Turn") {
        // The turn comes before the pose, because changeKrabFrame() reads the direction to choose
        // between the forward and the backward frame.
        crab.turn();
        enableHotspot(crab, true);
        crab.changeKrabFrame(kWalk);
    } else if (label == "Jump" || label == "Hide") {
        crab.changeKrabFrame(kDuck);
        enableHotspot(crab, true);
        crab.panika = kPanic;
    } else {
        return false;
    }
    return true;
}

void CrabHabits::stand(KrabiCesta& crab) const {
    if (crab.panika > 0) {
        --crab.panika;
        crab.changeKrabFrame(kStand);
        return;
    }
    // A single draw is tested against rising limits, so the order of the branches matters. At the
    // crater 0.3 gives kStopOne, while 0.5 gives kDuck only if a stopping pose is showing and
    // otherwise leaves the crab standing. At the totems 0.03 gives kStopTwo only from kDuck; from
    // other poses it falls through to kStopOne.
    const double r = mChance();
    const int shown = crab.krab().currentFrame();
    const bool crater = mSite.standing == CrabSite::Standing::Crater;
    if (crater ? r < 0.2 : r < 0.05 && shown == kDuck)
        crab.changeKrabFrame(kStopTwo);
    else if (r < (crater ? 0.4 : 0.3))
        crab.changeKrabFrame(kStopOne);
    else if (r < 0.7 && shows(crab, {kStopOne, kStopTwo, kStopOne + KrabiCesta::kBackwardPoses,
                                     kStopTwo + KrabiCesta::kBackwardPoses}))
        crab.changeKrabFrame(kDuck);
    else if (((r < 0.74 && shown == kStopTwo) || shown == kStopTwo + KrabiCesta::kBackwardPoses) &&
             crab.currentFrame() > kBurrowFrames) {
        enableHotspot(crab, false);
        crab.changeKrabFrame(kBurrow);
    } else {
        crab.changeKrabFrame(kStand);
    }
}

void CrabHabits::step(KrabiCesta& crab) const {
    // The count drops before it is tested: a fresh fright of 10 reads 9 here, which is already
    // within the panic range. Calm steps carry it below zero, which stand() and this method both
    // treat as no panic, until the next fright sets it to 10 again.
    --crab.panika;
    if (crab.panika > 0 && crab.panika < kPanic) {
        if (onItsWay(crab))
            crab.changeKrabFrame(kBurrow);
    } else if (crab.panika <= 0 && mChance() > 0.1) {
        crab.changeKrabFrame(kScuttle);
    }
}

bool CrabHabits::onItsWay(const KrabiCesta& crab) const {
    if (reversed(crab))
        return crab.direction() < 0 && crab.currentFrame() < kFarFrames;
    return crab.direction() > 0 && crab.currentFrame() > kBurrowFrames;
}

bool CrabHabits::reversed(const KrabiCesta& crab) const {
    return crab.numId() == mSite.reversedCrab;
}

void CrabHabits::enableHotspot(KrabiCesta& crab, bool enabled) {
    if (crab.sensor())
        crab.sensor()->setEnabled(enabled);
}

} // namespace q3::spout
