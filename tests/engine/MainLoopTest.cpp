/*
 * Drives the main loop on a headless clock that moves when told to or when the loop waits, so
 * minutes pass in no time. The tests count engine steps and draw calls per frame to see how the
 * loop keeps its rate, catches up, idles and ends. Others post window events or background jobs
 * and check what the next steps deliver.
 */
#include "engine/MainLoop.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Background.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/time/Delay.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace q3 {
namespace {

using testing::ElementsAre;

class MainLoopTest : public EngineTest {
protected:
    /// The steps that one frame takes after the machine was busy for a while.
    std::int64_t stepsAfter(double busyMs) {
        // The engine's frame number goes up by one with each step, so the difference counts the
        // steps.
        const std::int64_t before = mEngine.frame();
        mHeadless.clock().advance(busyMs);
        mLoop.runFrame();
        return mEngine.frame() - before;
    }

    std::int64_t draws() { return mHeadless.gpu().stats().drawCalls; }

    Ref<Quad> mQuad = mEngine.stage().emplaceChild<Quad>(100, 100);
    MainLoop mLoop{mEngine};
};

TEST_F(MainLoopTest, StepsSixtyTimesASecondWhateverAFrameTakes) {
    // At 0 ms the clock moves only if the loop itself waits, or the inner loop would not end. At
    // 24 frames a second a frame is worth 2.5 steps, so some take two and some three.
    for (const double frameMs : {0.0, 1000.0 / 144, 1000.0 / 60, 1000.0 / 50, 1000.0 / 24}) {
        const double end = mHeadless.clock().nowMs() + 10000;
        std::int64_t steps = 0;
        while (mHeadless.clock().nowMs() < end)
            steps += stepsAfter(frameMs);
        EXPECT_NEAR(double(steps), 600, 3) << frameMs;
    }
}

TEST_F(MainLoopTest, AStallIsMadeUpForByAFewStepsWhileSoundsKeepTime) {
    const auto channel = mEngine.mixer().playGenerated(mScope, [](auto& block) { block.resize(2048); });
    // The first frame gives the loop its starting time, so the stall after it is measured from
    // there.
    stepsAfter(0);
    // A stall of 900 ms is worth 54 steps. Those above the limit are dropped, not owed, so the
    // next frame takes a single step.
    EXPECT_EQ(stepsAfter(900), MainLoop::kMaxStepsPerFrame);
    EXPECT_EQ(stepsAfter(0), 1);
    EXPECT_NEAR(channel->position(), mHeadless.clock().nowMs(), 20);

    // Now each step itself takes 140 ms, more than eight steps' time. Catching up would only put
    // the loop further behind.
    mEngine.clockFrame.connect(mScope, [&] { mHeadless.clock().advance(140); });
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(stepsAfter(0), 1) << "slow steps are each shown";
}

TEST_F(MainLoopTest, MinimisedItDrawsNothingAndSeldomWakesButKeepsTime) {
    // The game is paused here too, yet the timer that restores the window must still fire.
    mEngine.deactivated.connect(mScope, [&] { mEngine.setPaused(true); });
    setTimeout(mScope, 60000, [&] { mHeadless.window().post(WindowNotice::Restored); });
    mHeadless.window().post(WindowNotice::Minimized);
    int wakes = 0;
    for (; draws() == 0; ++wakes)
        mLoop.runFrame();
    EXPECT_NEAR(mHeadless.clock().nowMs(), 60000, 250);
    // Six wakes a second at most on average, against 60 when the window is shown.
    EXPECT_LT(wakes, 60 * 6);
}

TEST_F(MainLoopTest, ClosingTheWindowTellsTheGameAndEndsTheLoop) {
    bool told = false;
    mEngine.closing.connect(mScope, [&] { told = true; });
    // The request comes from a timer inside the loop, since run() returns only once the loop has
    // ended.
    setTimeout(mScope, 100, [&] { mHeadless.window().post(WindowNotice::CloseRequested); });
    mLoop.run();
    EXPECT_TRUE(told);
}

TEST_F(MainLoopTest, EveryPressEndsAlsoWhenTheFocusIsLostOrTheStageStops) {
    std::vector<TouchPhase> phases;
    mQuad->touched.connect(mScope, [&](TouchEvent& event) { phases.push_back(event.touches()[0].phase); });
    const auto send = [&](const WindowEvent& event) {
        mHeadless.window().post(event);
        // One step for each event, so every phase is seen by itself.
        step();
    };
    send(PointerEvent{PointerAction::Press, 5, 5, 1});
    send(PointerEvent{PointerAction::Move, 6, 5, 1});
    // Losing the focus ends the press, so the release that follows has nothing left to end and
    // adds no phase.
    send(WindowNotice::FocusLost);
    send(PointerEvent{PointerAction::Release, 6, 5, 1});
    EXPECT_THAT(std::exchange(phases, {}),
                ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));

    send(PointerEvent{PointerAction::Press, 5, 5, 1});
    // The release falls while the stage stands still, and the press must be ended all the same.
    // The press of that time must not begin a touch once the stage runs again.
    mEngine.setStageRunning(false);
    send(PointerEvent{PointerAction::Release, 5, 5, 1});
    send(PointerEvent{PointerAction::Press, 5, 5, 2});
    mEngine.setStageRunning(true);
    step();
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
}

TEST_F(MainLoopTest, BackgroundWorkArrivesWithTheNextStepUnlessItsScopeHasClosed) {
    Workers& workers = mEngine.platform().workers;
    std::vector<int> results;
    const auto keep = [&](Outcome<int>& outcome) { results.push_back(outcome.take()); };
    Scope gone;
    runInBackground(
        workers, gone, [] { return 1; }, keep);
    runInBackground(
        workers, mScope, []() -> int { fail("bad picture"); }, keep);
    runInBackground(
        workers, mScope, [] { return 3; }, keep);
    // The scope closes after its job was handed over, so it is the delivery that is cancelled,
    // whether or not the work was done.
    gone.close();
    // Nothing may arrive before a step, even if a worker has finished.
    EXPECT_THAT(results, ElementsAre());
    step();
    EXPECT_THAT(results, ElementsAre(3));
    // The failed job adds no number. Its message goes to the engine's errors, and the job after it
    // is still delivered.
    EXPECT_THAT(mEngine.errors().take(), ElementsAre("bad picture"));
}

} // namespace
} // namespace q3
