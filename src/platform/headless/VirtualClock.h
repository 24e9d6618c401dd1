#pragma once

#include "platform/Clock.h"

namespace q3 {

/// A clock that moves only when it is told to, or slept on.
class VirtualClock final : public Clock {
public:
    [[nodiscard]] double nowMs() const override { return mNowMs; }

    void sleepUntil(double timeMs) override {
        if (timeMs > mNowMs)
            mNowMs = timeMs;
    }

    void advance(double ms) { sleepUntil(mNowMs + ms); }

private:
    double mNowMs = 0;
};

} // namespace q3
