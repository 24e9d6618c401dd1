#pragma once

#include "engine/time/Countdown.h"
#include "scenes/kit/Feature.h"

namespace q3::jungle {

/// The jungle's atmosphere, and its own music after a while of quiet.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

    /// On the way out.
    static void leave();
    /// Another music takes over: the jungle's own does not come meanwhile.
    void holdOff() { mStart.cancel(); }

private:
    /// The jungle's music comes after that pause, in place of a start still pending.
    void startIn(double seconds);

    Countdown mStart;
};

} // namespace q3::jungle
