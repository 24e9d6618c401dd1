/*
 * Measures milliseconds since its own making on the steady clock, which changes to the system time
 * do not move.
 */
#pragma once

#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace q3 {

class RealClock final : public Clock {
public:
    [[nodiscard]] double nowMs() const override {
        return Ms(std::chrono::steady_clock::now() - mStart).count();
    }
    // A time already past gives a negative duration, and the sleep returns at once.
    void sleepUntil(double timeMs) override { std::this_thread::sleep_for(Ms(timeMs - nowMs())); }

private:
    using Ms = std::chrono::duration<double, std::milli>;

    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

} // namespace q3
