#pragma once

#include "engine/core/Scope.h"

#include <vector>

namespace q3 {

class Scheduler;

/// A member of a scheduler: advanced once per step while it is active.
class Job : public Task {
protected:
    /// Does nothing when the job is active already.
    void join(Scheduler& scheduler, Scope& owner);
    void onCancelled() override;

private:
    friend class Scheduler;

    virtual void advance(double seconds) = 0;

    Scheduler* mScheduler = nullptr;
    std::size_t mSlot = 0;
};

/// Advances its jobs in the order in which they joined. Jobs may join and leave during a step; one that
/// joins is first advanced by the next step.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void advance(double seconds);
    void cancelAll();
    /// Keeps a job that could not join alive until the step ends.
    void holdForThisStep(Ref<Job> job) { mHeld.push_back(std::move(job)); }
    [[nodiscard]] std::size_t size() const;

private:
    friend class Job;

    void closeGaps();

    std::vector<Ref<Job>> mJobs; ///< empty where a job has left since the last step
    std::vector<Ref<Job>> mHeld;
};

/// Sums of frame times fall just short of round durations; this much counts as having arrived.
inline constexpr double kTimeTolerance = 1e-9;

} // namespace q3
