/*
 * Steps a headless engine, 60 frames to the second, and checks on which frame delayed calls,
 * countdowns, glides and tweens run and when they stop. Each piece of work is started on a Scope;
 * closing that scope, or cancelling the work, ends it without its completion being called.
 * Allocation counts show that countdowns and glides can be started again for nothing. The easing
 * curves are checked by themselves, without an engine.
 */
#include "engine/display/Quad.h"
#include "engine/time/Countdown.h"
#include "engine/time/Delay.h"
#include "engine/time/Glide.h"
#include "engine/time/Tween.h"
#include "probe/AllocationCounter.h"
#include "support/EngineTest.h"

namespace q3 {

using Scheduling = EngineTest;

TEST_F(Scheduling, MembersMayJoinAndLeaveDuringAStep) {
    std::string order;
    TaskHandle second;
    // The first call cancels the second before its turn in the same step, so 'b' never appears.
    // The call it adds waits for the next step although its delay is 0.
    delayCall(mScope, 0, [&] {
        order += 'a';
        second.cancel();
        delayCall(mScope, 0, [&] { order += 'd'; });
    });
    second = delayCall(mScope, 0, [&] { order += 'b'; });
    delayCall(mScope, 0, [&] { order += 'c'; });
    step();
    EXPECT_EQ(order, "ac");
    step();
    EXPECT_EQ(order, "acd");
}

TEST_F(Scheduling, CallsFallOnTheirFrameAndCanBeRearmed) {
    std::int64_t delayed = 0;
    std::int64_t timed = 0;
    TaskHandle call = delayCall(mScope, 0.5, [&] { delayed = -1; });
    // Replacing has to cancel the earlier call. Had that run, delayed would start from -1 and end
    // at 59.
    call.replace(delayCall(mScope, 1, [&] { delayed += engine().frame(); }));
    // A frame lasts about 16.7 ms, so 17 ms are over only on the second.
    setTimeout(mScope, 17, [&] { timed = engine().frame(); });
    step(100);
    EXPECT_EQ(delayed, 60);
    EXPECT_EQ(timed, 2);
    EXPECT_FALSE(call.active());
}

TEST_F(Scheduling, ACountdownStartsOverWhenArmedAndAllocatesNothingToRearm) {
    std::vector<std::int64_t> calls;
    Scope owner;
    Countdown countdown([&] { calls.push_back(engine().frame()); });
    const std::int64_t start = engine().frame();
    countdown.start(owner, 0.5);
    step(10);
    // Armed again at frame 10, the 30 frames count anew: one call at 40, and none at 30.
    countdown.start(owner, 0.5);
    step(40);
    EXPECT_EQ(calls, std::vector<std::int64_t>{start + 40});

    // Re-armed from its own call, as a walker that waits again at each end of its path.
    Countdown again([&] {
        calls.push_back(engine().frame());
        again.start(owner, 0.25);
    });
    calls.clear();
    // Room for all calls to come, so that the vector's growth is not counted as an allocation of
    // the countdown.
    calls.reserve(8);
    again.start(owner, 0.25);
    // The first call, at frame 15, is over before counting begins. The next 45 frames bring those
    // at 30, 45 and 60.
    step(16);
    const AllocationCounter rearming;
    step(45);
    EXPECT_EQ(rearming.count(), 0);
    EXPECT_EQ(calls.size(), 4U);
    EXPECT_EQ(calls.back() - calls.front(), 45);

    owner.close();
    step(30);
    EXPECT_EQ(calls.size(), 4U);
    EXPECT_FALSE(again.running());
    again.start(owner, 0);
    EXPECT_FALSE(again.running()) << "a closed scope takes nothing";
}

TEST_F(Scheduling, AGlideEasesToItsGoalAndGoesToAndFroWithoutAllocating) {
    std::vector<double> values;
    // More than the 150 values that the glide gives in all, so the vector never grows while
    // allocations are counted.
    values.reserve(256);
    int ends = 0;
    double goal = 1;
    Scope owner;
    Glide glide([&](double value) { values.push_back(value); },
                [&] {
                    ++ends;
                    goal = -goal;
                    // Restarting from within the end callback loses no frame: the swings end at
                    // 30, 60, 90, 120 and 150, which makes five, and the odd ones end at 1.
                    glide.start(owner, values.back(), goal, 0.5, Ease::InOut);
                });
    glide.start(owner, 0, goal, 0.5, Ease::InOut);
    step(15);
    EXPECT_NEAR(values.back(), 0.5, 1e-9) << "half way in time is half way for a symmetric ease";
    EXPECT_LT(values.front(), 1.0 / 30) << "it starts slowly";
    step(15);
    EXPECT_EQ(values.back(), 1);
    EXPECT_EQ(ends, 1);

    const AllocationCounter swinging;
    step(120);
    EXPECT_EQ(swinging.count(), 0);
    EXPECT_EQ(ends, 5);
    EXPECT_EQ(values.back(), 1);

    glide.cancel();
    step(60);
    EXPECT_EQ(ends, 5) << "a cancelled glide never ends";
    glide.start(owner, 0, 1, 1, Ease::Linear);
    owner.close();
    step(60);
    EXPECT_FALSE(glide.running());
    EXPECT_EQ(ends, 5);
}

// The paused step gives "tc". The next, with the stage still stopped, gives only 'f', and the last
// gives "fdn", since work by frames waits for the stage to run.
TEST_F(Scheduling, OnlyTimersAndCountdownsByTheClockRunWhilePaused) {
    std::string ran;
    engine().clockFrame.connect(mScope, [&] { ran += 'f'; });
    delayCall(mScope, 0, [&] { ran += 'd'; });
    setTimeout(mScope, 0, [&] { ran += 't'; });
    Countdown byFrames([&] { ran += 'n'; });
    Countdown byClock([&] { ran += 'c'; }, Timing::Clock);
    byFrames.start(mScope, 0);
    byClock.start(mScope, 0);
    engine().setPaused(true);
    engine().setStageRunning(false);
    step();
    engine().setPaused(false);
    step();
    engine().setStageRunning(true);
    step();
    EXPECT_EQ(ran, "tcffdn");
}

TEST_F(Scheduling, ATweenTakesItsStartWhenTheDelayIsOver) {
    const auto quad = make<Quad>(1, 1, 0x0000FF);
    int completions = 0;
    tween(mScope, *quad, 1).x(110).color(0xC8649B).delay(0.5).then([&] { ++completions; });
    step(30);
    // Moved just as the delay ends, so the tween must start from 10, not 0: half way to 110 is 60.
    // The colour goes channel by channel, blue from 0xFF to 0x9B through 0xCD.
    quad->setX(10);
    step(30);
    EXPECT_NEAR(quad->x(), 60, 1e-9);
    EXPECT_EQ(quad->color(), 0x6432CDU);
    step(30);
    EXPECT_EQ(quad->x(), 110);
    step(5);
    EXPECT_EQ(completions, 1);
}

// After 75 frames the reversing tween has gone up for 60 and down for 15, hence 45; its second
// pass ends at 0. The endless one jumps back to its start instead: 675 frames are eleven rounds
// and 15 more.
TEST_F(Scheduling, RepeatsReverseAndRemovalSkipsTheCompletion) {
    const auto quad = make<Quad>(1, 1);
    double twice = 0;
    tween(mScope, 1).to(twice, 60).repeat(2).reverse();
    tween(mScope, *quad, 1).x(60).repeat(Tween::kForever).then([] { FAIL(); });
    step(75);
    EXPECT_NEAR(twice, 45, 1e-9);
    step(600);
    EXPECT_EQ(twice, 0);
    EXPECT_NEAR(quad->x(), 15, 1e-6);
    quad->removeTweens();
    step(600);
    EXPECT_NEAR(quad->x(), 15, 1e-6);
}

TEST_F(Scheduling, ATweenMayBeCancelledByItsOwnFunction) {
    TaskHandle handle;
    int calls = 0;
    // The function owns a string and reads it after cancelling itself, so the tween must keep the
    // function alive until it returns. A total of 100 means that it ran once.
    const auto cancelAndCount = [&, text = std::string(100, 'x')](double) {
        handle.cancel();
        calls += static_cast<int>(text.size());
    };
    handle = tween(mScope, 0).value(0, 1, cancelAndCount).then([] { FAIL(); });
    step(2);
    EXPECT_EQ(calls, 100);
}

TEST(Ease, CurvesRunFromZeroToOneThroughKnownPoints) {
    // Relies on OutInBounce being the last of consecutive values.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutInBounce); ++ease) {
        EXPECT_NEAR(eased(static_cast<Ease>(ease), 0), 0, 1e-12) << ease;
        EXPECT_NEAR(eased(static_cast<Ease>(ease), 1), 1, 1e-12) << ease;
    }
    const std::tuple<Ease, double, double> points[] = {
        {Ease::In, 0.5, 0.125},          {Ease::Out, 0.5, 0.875},
        {Ease::InOut, 0.25, 0.0625},     {Ease::OutIn, 0.25, 0.4375},
        {Ease::OutBack, 0.5, 1.0876975}, {Ease::OutElastic, 0.3, 0.875},
        {Ease::OutBounce, 1 / 2.75, 1},  {Ease::OutBounce, 1.5 / 2.75, 0.75},
    };
    for (const auto& [ease, ratio, expected] : points)
        EXPECT_NEAR(eased(ease, ratio), expected, 1e-9) << static_cast<int>(ease);
}

} // namespace q3
