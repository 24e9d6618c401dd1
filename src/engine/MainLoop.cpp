#include "engine/MainLoop.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "platform/Clock.h"
#include "platform/Gpu.h"

#include <algorithm>

namespace q3 {
namespace {

constexpr double kStepMs = kFrameSeconds * 1000;
/// Keeps rounding from making a step that is just due look early.
constexpr double kToleranceMs = 1e-3;

} // namespace

MainLoop::MainLoop(Engine& engine) : mEngine(engine), mNextStepMs(engine.platform().clock.nowMs()) {}

void MainLoop::run() {
    while (!mEngine.quitting())
        runFrame();
}

void MainLoop::runFrame() {
    Clock& clock = mEngine.platform().clock;
    const int napSteps = mEngine.minimized() ? kStepsPerNap - 1 : 0;
    clock.sleepUntil(mNextStepMs + napSteps * kStepMs);

    const double start = clock.nowMs();
    dropTimeBefore(start - (napSteps + kMaxStepsPerFrame - 1) * kStepMs);
    do {
        mEngine.step();
        mNextStepMs += kStepMs;
        // Steps that are slow themselves, as while a level loads, must not hold the picture back any longer.
    } while (mNextStepMs <= start + kToleranceMs && clock.nowMs() - start < kStepMs && !mEngine.quitting());

    if (mEngine.minimized() || mEngine.quitting())
        return;
    mEngine.draw();
    mEngine.platform().gpu.present();
}

void MainLoop::dropTimeBefore(double timeMs) {
    const double droppedMs = timeMs - mNextStepMs;
    if (droppedMs <= 0)
        return;
    mNextStepMs = timeMs;
    // The device has played on, and puzzles go by the position of what is heard.
    mEngine.mixer().advance(droppedMs / 1000);
}

} // namespace q3
