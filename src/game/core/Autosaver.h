#pragma once

#include "engine/core/Signal.h"
#include "game/core/Global.h"

namespace q3 {

/// Decides when the resume slot is written.
class Autosaver {
public:
    void autosave(Autosave mode);
    /// The next save need not keep its distance from the last.
    void forgetLastSave() { mTimeLastSave = kLongAgo; }

    /// Now is the time to write.
    Signal<> due;

private:
    static constexpr double kLongAgo = -100000;

    double mTimeLastSave = 0;
};

} // namespace q3
