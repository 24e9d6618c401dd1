/*
 * Drives the game in fixed steps and draws separately from them. A step takes in window events,
 * advances sound and timers, and then, unless paused, delivers the workers' results and runs the
 * stage's frame. Window events become touches, signals or state changes in the `handle` overloads.
 * A fatal error stops the stage and takes over the whole picture.
 */
#include "engine/Engine.h"

#include "engine/audio/Mixer.h"
#include "engine/display/FatalErrorScreen.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchRouter.h"
#include "engine/render/Renderer.h"
#include "platform/Window.h"
#include "platform/Workers.h"

namespace q3 {

Engine::Engine(const Platform& platform, std::uint64_t seed)
    : mPlatform(platform), mRandom(seed), mMixer(std::make_unique<Mixer>(platform.audio)),
      mRenderer(std::make_unique<Renderer>(platform.gpu)), mStage(make<Stage>()), mOverlay(make<Container>()),
      mTouches(std::make_unique<TouchRouter>(*mStage)) {
    // Goes through the same path as a later resize, so the stage has its size before the first
    // step or draw.
    handle(ResizeEvent{platform.window.size()});
}

Engine::~Engine() {
    // Handlers hold objects, which must go while the services they use are still there.
    mStage.get()->dispose();
    mOverlay.get()->dispose();
    mTouches.reset();
    mScheduler.cancelAll();
    mTimers.cancelAll();
    clockFrame.clear();
    enterFrame.clear();
}

void Engine::step() {
    ++mFrame;
    pumpWindowEvents();
    mMixer->advance(kFrameSeconds);
    mTimers.advance(kFrameSeconds);
    // Window events, sound and timers have already run and so go on during a pause; what follows
    // stands still.
    if (mPaused)
        return;
    // A stage that starts again in this step is first shown as it stopped.
    const bool stageWasRunning = mStageRunning;
    mPlatform.workers.deliver();
    clockFrame.emit();
    // Worker results and clock handlers may start or stop the stage, hence the two checks: it must
    // have been running before them and still be running now.
    if (!stageWasRunning || !mStageRunning)
        return;
    // Touches come before the frame handlers, which thus see the effects of this step's input.
    mTouches->deliver();
    enterFrame.emit(kFrameSeconds);
    mScheduler.advance(kFrameSeconds);
}

void Engine::draw() {
    mRenderer->beginFrame(screenSize());
    if (mFatalError) {
        mRenderer->draw(*mFatalError);
    } else {
        if (mStageRunning)
            mRenderer->draw(*mStage);
        mRenderer->draw(*mOverlay);
    }
    mRenderer->endFrame();
}

void Engine::showFatalError(std::string_view message) {
    mStageRunning = false;
    // The new screen is built before the assignment lets go of the old one. On a resize `message`
    // still points into the old screen, so clearing `mFatalError` first would leave it dangling.
    mFatalError = make<FatalErrorScreen>(message, screenSize());
}

std::string_view Engine::fatalError() const {
    return mFatalError ? mFatalError->message() : std::string_view();
}

void Engine::pumpWindowEvents() {
    // Empties the queue, so a step starts with the window's latest state.
    while (const auto event = mPlatform.window.pollEvent())
        std::visit([this](const auto& content) { handle(content); }, *event);
}

void Engine::handle(const PointerEvent& event) {
    const Point position{event.x, event.y};
    // A release always counts, since every touch that began must end.
    if (event.action == PointerAction::Release)
        return mTouches->enqueue(event.id, TouchPhase::Ended, position);
    // Presses and moves are dropped here, so no new touch begins while the stage stands still.
    if (!mStageRunning || mPaused)
        return;
    // Mouse moves are passed on as `Hover` whether or not a button is down.
    const TouchPhase moving = event.id == kMousePointer ? TouchPhase::Hover : TouchPhase::Moved;
    mTouches->enqueue(event.id, event.action == PointerAction::Press ? TouchPhase::Began : moving, position);
}

void Engine::handle(const ResizeEvent& event) {
    // The size is set first, because `screenSize`, used for the new error screen, reads it from
    // the stage.
    mStage->setSize(event.size.width, event.size.height);
    if (mFatalError)
        showFatalError(fatalError());
    resized.emit();
}

void Engine::handle(WindowNotice notice) {
    switch (notice) {
    case WindowNotice::FocusLost: mTouches->cancelAll(); break;
    case WindowNotice::Minimized:
        // The release may never reach a window that is out of sight, so open touches are ended
        // now.
        mTouches->cancelAll();
        mMinimized = true;
        deactivated.emit();
        break;
    case WindowNotice::Restored:
        mMinimized = false;
        activated.emit();
        break;
    case WindowNotice::CloseRequested:
        // Listeners hear of the closing before `quit` is called.
        closing.emit();
        quit();
        break;
    case WindowNotice::ContextLost:
        // The context must exist before listeners are told, so that they can create their
        // resources in it.
        mPlatform.gpu.recreateContext();
        contextCreated.emit();
        break;
    }
}

PixelSize Engine::screenSize() const {
    // The casts drop any fraction: 1079.9 becomes 1079.
    return {static_cast<int>(mStage->stageWidth()), static_cast<int>(mStage->stageHeight())};
}

Container& Engine::overlay() const {
    return *mOverlay;
}

Stage& Engine::stage() const {
    return *mStage;
}

} // namespace q3
