#pragma once

#include "engine/core/Scope.h"

#include <functional>

namespace q3 {

class CountdownJob;

/// A call through the frame scheduler that is armed again and again without allocating: for the timers
/// that a scene keeps re-arming while it runs. Arming it while it counts starts it over.
class Countdown {
public:
    explicit Countdown(std::function<void()> action);
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;
    ~Countdown();

    /// Calls after so many seconds, unless `owner` closes first; 0 seconds means at the next step.
    void start(Scope& owner, double seconds);
    void cancel();
    [[nodiscard]] bool running() const;

private:
    Ref<CountdownJob> mJob;
};

} // namespace q3
