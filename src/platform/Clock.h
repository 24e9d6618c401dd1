#pragma once

namespace q3 {

/// The machine's time, in milliseconds since the clock was made. It never runs backwards.
class Clock {
public:
    virtual ~Clock() = default;

    [[nodiscard]] virtual double nowMs() const = 0;
    /// Returns at once when that time has passed.
    virtual void sleepUntil(double timeMs) = 0;
};

} // namespace q3
