/*
 * Eases a number towards a goal with one job that is reused for every run. Each step turns the
 * elapsed time into a ratio, eases it and hands the value to the apply function; the final step
 * leaves the scheduler and then calls the completion.
 */
#include "engine/time/Glide.h"

#include "engine/Engine.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweenable.h"

#include <cmath>

namespace q3 {

class GlideJob final : public Job {
public:
    GlideJob(std::function<void(double)> apply, std::function<void()> done)
        : mApply(std::move(apply)), mDone(std::move(done)) {}

    void start(Scope& owner, double from, double to, double seconds, Ease ease, Tweenable* target) {
        cancel();
        mFrom = from;
        mTo = to;
        mDuration = seconds;
        mEase = ease;
        mTime = 0;
        join(engine().scheduler(), owner);
        if (target && active())
            mOnTarget.join(target->mTweens);
    }

private:
    void onCancelled() override {
        Job::onCancelled();
        mOnTarget.leave();
    }

    void advance(double seconds) override {
        mTime += seconds;
        if (mTime <= kTimeTolerance)
            return;
        // The final ratio is exactly 1, so the glide lands on its goal: 0.5 seconds in steps of
        // 0.2 give 0.4, 0.8 and 1. A duration of 0 finishes here too and is never divided by.
        const bool finished = mTime + kTimeTolerance >= mDuration;
        const double ratio = finished ? 1 : mTime / mDuration;
        mApply(std::lerp(mFrom, mTo, eased(mEase, ratio)));
        if (!finished || !active())
            return;
        // Cancelled first, so that the completion can start the next glide on this job.
        cancel();
        mDone();
    }

    std::function<void(double)> mApply;
    std::function<void()> mDone;
    double mFrom = 0;
    double mTo = 0;
    double mDuration = 0;
    double mTime = 0;
    Ease mEase = Ease::Linear;
    ScopeLink mOnTarget{this};
};

Glide::Glide(std::function<void(double)> apply, std::function<void()> done)
    : mJob(make<GlideJob>(std::move(apply), std::move(done))) {}

Glide::~Glide() {
    cancel();
}

void Glide::start(Scope& owner, double from, double to, double seconds, Ease ease, Tweenable* target) {
    mJob->start(owner, from, to, seconds, ease, target);
}

void Glide::cancel() {
    mJob->cancel();
}

bool Glide::running() const {
    return mJob->active();
}

} // namespace q3
