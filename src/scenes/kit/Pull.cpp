/*
 * Feeds the touches of a held hotspot to a gauge and passes its readings to the handlers. Once a
 * pull is complete, further moves go to the carry handler until a new grab or expect() starts the
 * gauge again.
 */
#include "scenes/kit/Pull.h"

#include "engine/input/Touch.h"

namespace q3 {

Pull::Pull(ScriptedScene& scene, const Names& hotspots, const PullRule& rule, PullHandlers handlers,
           const DisplayObject* space)
    : mHandlers(std::move(handlers)), mGauge(rule), mSpace(space),
      mHold(scene, hotspots,
            {.allowed = mHandlers.allowed,
             .grab = [this](const Touch& touch) { grab(touch); },
             .move = [this](const Touch& touch) { move(touch); },
             .letGo = [this] { mHandlers.letGo(); }}) {}

void Pull::expect(Way way) {
    // Without a completed pull in a held touch this does nothing, so a pull under way keeps its
    // start.
    if (mHold.held() && std::exchange(mDone, false))
        mGauge.press(mLastAt, way);
}

void Pull::grab(const Touch& touch) {
    mDone = false;
    mLastAt = at(touch.position);
    mGauge.press(mLastAt);
    mHandlers.grab.call(touch);
}

void Pull::move(const Touch& touch) {
    const Point from = at(touch.previousPosition);
    mLastAt = at(touch.position);
    if (mDone)
        return mHandlers.carry.call(touch);
    switch (const PullReading reading = mGauge.read(from, mLastAt); reading.kind) {
    case PullReading::Nothing: break;
    case PullReading::Progress: mHandlers.progress.call(reading.share); break;
    case PullReading::Stray: mHandlers.stray(); break;
    case PullReading::Complete:
        // A refusal leaves mDone false, so a later move can still complete the pull.
        if (mHandlers.ready && !mHandlers.ready())
            break;
        mDone = true;
        mHandlers.complete.call(touch);
        break;
    }
}

Point Pull::at(Point onStage) const {
    return mSpace ? mSpace->globalToLocal(onStage) : onStage;
}

} // namespace q3
