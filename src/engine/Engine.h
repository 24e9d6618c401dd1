#pragma once

#include "engine/core/Current.h"
#include "engine/core/ErrorLog.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/time/Scheduler.h"
#include "platform/Platform.h"
#include "platform/WindowEvent.h"

#include <cstdint>
#include <memory>

namespace q3 {

class Container;
class FatalErrorScreen;
class Mixer;
class Renderer;
class Stage;
class TouchRouter;

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

/// The display tree and everything that moves it, stepped at a fixed rate. It knows no game.
class Engine : public Current<Engine> {
public:
    Engine(const Platform& platform, std::uint64_t seed);
    ~Engine();

    /// One frame of logic: the window's events, sounds, timers, finished background work, `clockFrame`, and,
    /// while the stage runs, touches, `enterFrame` and the scheduler.
    void step();
    /// Draws the stage unless it is stopped, then the overlay. `MainLoop` steps, draws and shows the result.
    void draw();

    /// Ends the main loop after this step.
    void quit() { mQuitting = true; }
    [[nodiscard]] bool quitting() const { return mQuitting; }
    [[nodiscard]] bool minimized() const { return mMinimized; }

    /// Stops the stage and shows the message instead of everything else, for the rest of the run.
    void showFatalError(std::string_view message);
    /// Empty unless that has happened.
    [[nodiscard]] std::string_view fatalError() const;

    [[nodiscard]] std::int64_t frame() const { return mFrame; }
    /// The game's clock: milliseconds since the start, counted in steps.
    [[nodiscard]] double now() const { return static_cast<double>(mFrame) * 1000 / kFramesPerSecond; }

    /// A stopped stage is not drawn, takes no touches and does not move; timers and `clockFrame` go on.
    void setStageRunning(bool running) { mStageRunning = running; }
    [[nodiscard]] bool stageRunning() const { return mStageRunning; }
    /// While paused only the sounds and the timers go on.
    void setPaused(bool paused) { mPaused = paused; }
    [[nodiscard]] bool paused() const { return mPaused; }

    [[nodiscard]] const Platform& platform() const { return mPlatform; }
    [[nodiscard]] Stage& stage() const;
    /// Drawn above the stage, in the same pixels, also while that is stopped. It takes no touches.
    [[nodiscard]] Container& overlay() const;
    [[nodiscard]] Renderer& renderer() const { return *mRenderer; }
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

    // What the window reports, also while the engine is paused.
    Signal<Key> keyPressed;
    /// Lines, positive away from the player.
    Signal<int> wheelTurned;
    /// The stage has its new size already.
    Signal<> resized;
    /// The window was minimised, or has come back.
    Signal<> deactivated;
    Signal<> activated;
    /// The window's close button or a signal; the engine quits once the listeners have run.
    Signal<> closing;
    Signal<Answer> dialogAnswered;
    /// The GPU's context was lost and a new one stands. Textures restored `ByOwner` need their pixels again.
    Signal<> contextCreated;

private:
    void pumpWindowEvents();
    void handle(const PointerEvent& event);
    void handle(const WheelEvent& event) { wheelTurned.emit(event.lines); }
    void handle(const KeyEvent& event) { keyPressed.emit(event.key); }
    void handle(const ResizeEvent& event);
    void handle(Answer answer) { dialogAnswered.emit(answer); }
    void handle(WindowNotice notice);
    [[nodiscard]] PixelSize screenSize() const;

    Platform mPlatform;
    ErrorLog mErrors;
    Random mRandom;
    Scheduler mScheduler;
    Scheduler mTimers;
    std::unique_ptr<Mixer> mMixer;
    std::unique_ptr<Renderer> mRenderer;
    Ref<Stage> mStage;
    Ref<Container> mOverlay;
    Ref<FatalErrorScreen> mFatalError;
    std::unique_ptr<TouchRouter> mTouches;
    std::int64_t mFrame = 0;
    bool mStageRunning = true;
    bool mPaused = false;
    bool mMinimized = false;
    bool mQuitting = false;
};

inline Engine& engine() {
    return Engine::instance();
}

/// The game's source of chance.
inline Random& rng() {
    return engine().random();
}

} // namespace q3
