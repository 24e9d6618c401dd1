#pragma once

#include "engine/time/Countdown.h"
#include "scenes/kit/Feature.h"

namespace q3::totemy {

/// The totems' ambience and their dark music: after a landing it follows the crater's intro or starts at
/// once, and otherwise it is tried now and then, never while the flute is in use.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

    /// The sounds fade as he leaves on foot, or by the lift.
    static void leave(double seconds);

private:
    void onTestMusic();
    void testLater(double seconds);

    /// The dark music's delayed start after the crater's intro; a test takes its place.
    TaskHandle dcMusic;
    Countdown mTest{[this] { onTestMusic(); }};
};

} // namespace q3::totemy
