#pragma once

#include "engine/core/Current.h"
#include "engine/core/Signal.h"

#include <string_view>

namespace q3 {

class Clock;

/// Receives the diagnostic lines of a run. The game writes them nowhere; tests and the driver listen.
class Debug : public Current<Debug> {
public:
    explicit Debug(const Clock& clock) : mClock(clock) {}

    void logMessage(std::string_view message);

    /// Each message after the clock's milliseconds in brackets.
    Signal<std::string_view> logged;

private:
    const Clock& mClock;
};

/// Never fails, and does nothing without a `Debug`.
void log(std::string_view message);

template <class First, class... Rest>
void log(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    log(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

} // namespace q3
