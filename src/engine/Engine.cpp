#include "engine/Engine.h"

#include "engine/audio/Mixer.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchRouter.h"

namespace q3 {

Engine::Engine(const Platform& platform, std::uint64_t seed)
    : mPlatform(platform), mRandom(seed), mMixer(std::make_unique<Mixer>(platform.audio)),
      mStage(make<Stage>()), mTouches(std::make_unique<TouchRouter>(*mStage)) {}

Engine::~Engine() {
    // Handlers hold objects, which must go while the services they use are still there.
    mStage.get()->dispose();
    mTouches.reset();
    mScheduler.cancelAll();
    mTimers.cancelAll();
    clockFrame.clear();
    enterFrame.clear();
}

void Engine::step() {
    ++mFrame;
    mMixer->advance(kFrameSeconds);
    mTimers.advance(kFrameSeconds);
    if (mPaused)
        return;
    clockFrame.emit();
    if (!mStageRunning)
        return;
    mTouches->deliver();
    enterFrame.emit(kFrameSeconds);
    mScheduler.advance(kFrameSeconds);
}

Stage& Engine::stage() const {
    return *mStage;
}

} // namespace q3
