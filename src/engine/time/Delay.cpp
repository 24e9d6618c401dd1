/*
 * Runs an action once after a delay, through a job that joins its scheduler as it is constructed.
 * Both functions make the same job and differ in scheduler and time unit.
 */
#include "engine/time/Delay.h"

#include "engine/Engine.h"

namespace q3 {

namespace {

class DelayedCall final : public Job {
public:
    DelayedCall(Scheduler& scheduler, Scope& owner, double seconds, std::function<void()> action)
        : mRemaining(seconds) {
        join(scheduler, owner);
        // When the owner is closed the join does nothing, so the action is not kept.
        if (active())
            mAction = std::move(action);
    }

private:
    void advance(double seconds) override {
        mRemaining -= seconds;
        if (mRemaining > kTimeTolerance)
            return;
        // Moved to a local because cancel() empties mAction through onCancelled().
        const auto action = std::move(mAction);
        cancel();
        action();
    }

    void onCancelled() override {
        Job::onCancelled();
        mAction = nullptr;
    }

    double mRemaining;
    std::function<void()> mAction;
};

} // namespace

TaskHandle delayCall(Scope& owner, double seconds, std::function<void()> action) {
    return *make<DelayedCall>(engine().scheduler(), owner, seconds, std::move(action));
}

TaskHandle setTimeout(Scope& owner, double milliseconds, std::function<void()> action) {
    return *make<DelayedCall>(engine().timers(), owner, milliseconds / 1000, std::move(action));
}

} // namespace q3
