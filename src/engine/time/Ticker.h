#pragma once

#include "engine/core/Scope.h"

#include <functional>

namespace q3 {

/// An animated object's seat in the frame scheduler, held as a member. Starting and stopping allocate
/// nothing, and the object is kept alive while it is being advanced.
class Ticker {
public:
    Ticker(RefCounted& object, std::function<void(double seconds)> advance);
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;
    ~Ticker();

    /// Does nothing when already running.
    void start(Scope& owner);
    void stop();
    [[nodiscard]] bool running() const;

private:
    class Seat;
    Ref<Seat> mSeat;
};

} // namespace q3
