#pragma once

#include "engine/time/Countdown.h"
#include "scenes/kit/Feature.h"

namespace q3::brambory {

/// The cave's atmosphere, and its music, which comes back a while after each music ends.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

    /// The free bee's tune, in place of whatever plays.
    void celebrate();
    /// The sounds fade as he leaves for the egg chute.
    static void leave();

private:
    /// Plays the cave's music after a pause; a start already due is replaced, so that it comes once.
    void schedule();

    Countdown mCaveMusic;
};

} // namespace q3::brambory
