#pragma once

#include "platform/Workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace q3 {

/// A few threads that take jobs in turn. Jobs that are not finished when it is destroyed never are.
class ThreadWorkers final : public Workers {
public:
    ThreadWorkers();

    void submit(Job job) override;
    void deliver() override;

private:
    struct Entry {
        Job job;
        bool done = false;
    };

    void serve(const std::stop_token& stop);

    std::mutex mMutex;
    std::condition_variable_any mWake;
    std::deque<Entry> mEntries;
    /// How many of the first entries a thread has taken.
    std::size_t mTaken = 0;
    std::vector<std::jthread> mThreads;
};

} // namespace q3
