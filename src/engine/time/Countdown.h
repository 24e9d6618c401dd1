#pragma once

#include "engine/core/Scope.h"

#include <functional>

namespace q3 {

class CountdownJob;

/// What counts a countdown's time down: the frame scheduler, which stands still with the stage and while the
/// game is in the background, or the clock's timers, which go on meanwhile as the music does.
enum class Timing { Frames, Clock };

/// A call that is armed again and again without allocating: for the timers that a scene keeps re-arming
/// while it runs. Arming it while it counts starts it over.
class Countdown {
public:
    explicit Countdown(std::function<void()> action, Timing timing = Timing::Frames);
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
