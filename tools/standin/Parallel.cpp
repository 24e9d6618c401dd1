/*
 * Runs a job for each index on up to four threads, which draw their indices from one shared
 * counter. A job that throws does not stop the others.
 */
#include "Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace q3::standin {
namespace {

/// The build already runs several packs side by side.
constexpr unsigned kMostThreads = 4;

} // namespace

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // No two threads get the same index, so these slots need no lock.
                errors[index] = std::current_exception();
            }
        }
    };
    {
        // Leaving this block joins the threads, so `errors` is complete when it is read.
        std::vector<std::jthread> threads;
        // `hardware_concurrency` may return 0, which the clamp turns into 1.
        while (threads.size() < std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads))
            threads.emplace_back(drain);
    }
    for (const auto& error : errors)
        if (error)
            std::rethrow_exception(error);
}

} // namespace q3::standin
