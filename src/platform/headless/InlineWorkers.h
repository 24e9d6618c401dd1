#pragma once

#include "platform/Workers.h"

#include <utility>
#include <vector>

namespace q3 {

/// Does every job at the next delivery, on the game thread, so that a run repeats exactly.
class InlineWorkers final : public Workers {
public:
    void submit(Job job) override { mJobs.push_back(std::move(job)); }

    void deliver() override {
        for (const Job& job : std::exchange(mJobs, {})) {
            job.work();
            job.finish();
        }
    }

private:
    std::vector<Job> mJobs;
};

} // namespace q3
