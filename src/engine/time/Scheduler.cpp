/*
 * Steps jobs that sit in numbered slots. A job that leaves only empties its slot, so the numbers
 * hold during a step, and the gaps are closed after the loop.
 */
#include "engine/time/Scheduler.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace q3 {

void Job::join(Scheduler& scheduler, Scope& owner) {
    if (active() || owner.closed())
        return;
    activate(owner);
    mScheduler = &scheduler;
    mSlot = scheduler.mJobs.size();
    scheduler.mJobs.emplace_back(this);
}

void Job::onCancelled() {
    mScheduler->mJobs[mSlot] = nullptr;
}

Scheduler::~Scheduler() {
    cancelAll();
}

void Scheduler::advance(double seconds) {
    // The count is fixed beforehand, so jobs appended meanwhile wait for the next step.
    for (std::size_t i = 0, count = mJobs.size(); i < count; ++i)
        if (const Ref<Job> job = mJobs[i])
            guarded([&] { job->advance(seconds); });
    closeGaps();
    mHeld.clear();
}

void Scheduler::cancelAll() {
    for (std::size_t i = 0; i < mJobs.size(); ++i)
        if (Job* job = mJobs[i].get())
            job->cancel();
    mHeld.clear();
}

std::size_t Scheduler::size() const {
    return mJobs.size() - static_cast<std::size_t>(std::count(mJobs.begin(), mJobs.end(), nullptr));
}

void Scheduler::closeGaps() {
    std::erase(mJobs, nullptr);
    // Slots are renumbered because onCancelled() empties whatever slot the job remembers.
    for (std::size_t i = 0; i < mJobs.size(); ++i)
        mJobs[i]->mSlot = i;
}

} // namespace q3
