#pragma once

#include <functional>

namespace q3 {

/// Does slow work, such as decoding, away from the game thread. Game code uses `runInBackground`.
class Workers {
public:
    struct Job {
        /// Runs on any thread and must not throw.
        std::function<void()> work;
        /// Runs on the game thread afterwards, where the job is also destroyed.
        std::function<void()> finish;
    };

    virtual ~Workers() = default;

    virtual void submit(Job job) = 0;
    /// Finishes the jobs whose work is done, in the order in which they were submitted.
    virtual void deliver() = 0;
};

} // namespace q3
