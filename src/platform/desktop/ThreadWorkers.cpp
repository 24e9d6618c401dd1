/*
 * Runs jobs on background threads and finishes them on the thread that calls `deliver`. `submit`
 * queues a job, `serve` takes the next one and works without the lock, and `deliver` calls
 * `finish` in the order of submission.
 */
#include "platform/desktop/ThreadWorkers.h"

#include <algorithm>

namespace q3 {
namespace {

constexpr unsigned kMaxThreads = 4;

} // namespace

ThreadWorkers::ThreadWorkers() {
    // The hardware count is 0 when unknown, which gives 1 thread; 8 gives 4.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMaxThreads);
    while (mThreads.size() < count)
        mThreads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
}

void ThreadWorkers::submit(Job job) {
    const std::scoped_lock lock(mMutex);
    mEntries.push_back({std::move(job)});
    mWake.notify_one();
}

void ThreadWorkers::deliver() {
    while (true) {
        std::unique_lock lock(mMutex);
        if (mEntries.empty() || !mEntries.front().done)
            return;
        const Job job = std::move(mEntries.front().job);
        mEntries.pop_front();
        // `mTaken` counts from the front, so it must shift with the removed entry.
        --mTaken;
        // `finish` may submit another job, which takes this lock.
        lock.unlock();
        job.finish();
    }
}

void ThreadWorkers::serve(const std::stop_token& stop) {
    std::unique_lock lock(mMutex);
    while (mWake.wait(lock, stop, [this] { return mTaken < mEntries.size(); }) && !stop.stop_requested()) {
        Entry& entry = mEntries[mTaken++]; // A deque moves nothing when its ends change.
        lock.unlock();
        entry.job.work();
        lock.lock();
        entry.done = true;
    }
}

} // namespace q3
