#pragma once

#include "engine/core/Current.h"
#include "engine/core/ErrorLog.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/time/Scheduler.h"
#include "platform/Platform.h"

#include <cstdint>
#include <memory>

namespace q3 {

class Mixer;
class Stage;
class TouchRouter;

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

/// The display tree and everything that moves it, stepped at a fixed rate. It knows no game.
class Engine : public Current<Engine> {
public:
    Engine(const Platform& platform, std::uint64_t seed);
    ~Engine();

    /// One frame of logic: sounds, timers, `clockFrame`, and, while the stage runs, touches, `enterFrame` and
    /// the scheduler.
    void step();

    [[nodiscard]] std::int64_t frame() const { return mFrame; }
    /// The game's clock: milliseconds since the start, counted in steps.
    [[nodiscard]] double now() const { return static_cast<double>(mFrame) * 1000 / kFramesPerSecond; }

    /// A stopped stage takes no touches and does not move; timers and `clockFrame` go on.
    void setStageRunning(bool running) { mStageRunning = running; }
    [[nodiscard]] bool stageRunning() const { return mStageRunning; }
    /// While paused only the sounds and the timers go on.
    void setPaused(bool paused) { mPaused = paused; }
    [[nodiscard]] bool paused() const { return mPaused; }

    [[nodiscard]] const Platform& platform() const { return mPlatform; }
    [[nodiscard]] Stage& stage() const;
    [[nodiscard]] TouchRouter& touches() const { return *mTouches; }
    [[nodiscard]] Scheduler& scheduler() { return mScheduler; }
    [[nodiscard]] Scheduler& timers() { return mTimers; }
    [[nodiscard]] Mixer& mixer() const { return *mMixer; }
    [[nodiscard]] Random& random() { return mRandom; }
    [[nodiscard]] ErrorLog& errors() { return mErrors; }

    /// Every frame, also while the stage is stopped.
    Signal<> clockFrame;
    /// Every frame of the stage, with the seconds passed.
    Signal<double> enterFrame;

private:
    Platform mPlatform;
    ErrorLog mErrors;
    Random mRandom;
    Scheduler mScheduler;
    Scheduler mTimers;
    std::unique_ptr<Mixer> mMixer;
    Ref<Stage> mStage;
    std::unique_ptr<TouchRouter> mTouches;
    std::int64_t mFrame = 0;
    bool mStageRunning = true;
    bool mPaused = false;
};

inline Engine& engine() {
    return Engine::instance();
}

/// The game's source of chance.
inline Random& rng() {
    return engine().random();
}

} // namespace q3
