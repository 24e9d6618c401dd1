/*
 * Counts seconds down in a single reusable job and calls an action when they run out. Each start
 * drops the current count and joins the frame scheduler or the clock's timers afresh, as the
 * timing chosen at construction says.
 */
#include "engine/time/Countdown.h"

#include "engine/Engine.h"
#include "engine/time/Scheduler.h"

namespace q3 {

class CountdownJob final : public Job {
public:
    CountdownJob(std::function<void()> action, Timing timing) : mAction(std::move(action)), mTiming(timing) {}

    void start(Scope& owner, double seconds) {
        cancel();
        mRemaining = seconds;
        join(mTiming == Timing::Clock ? engine().timers() : engine().scheduler(), owner);
    }

private:
    void advance(double seconds) override {
        mRemaining -= seconds;
        if (mRemaining > kTimeTolerance)
            return;
        // Leaving before the call lets the action start this countdown again; cancelling
        // afterwards would undo that start.
        cancel();
        mAction();
    }

    std::function<void()> mAction;
    Timing mTiming;
    double mRemaining = 0;
};

Countdown::Countdown(std::function<void()> action, Timing timing)
    : mJob(make<CountdownJob>(std::move(action), timing)) {}

Countdown::~Countdown() {
    cancel();
}

void Countdown::start(Scope& owner, double seconds) {
    mJob->start(owner, seconds);
}

void Countdown::cancel() {
    mJob->cancel();
}

bool Countdown::running() const {
    return mJob->active();
}

} // namespace q3
