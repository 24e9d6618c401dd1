#pragma once

#include "engine/time/Countdown.h"
#include "scenes/kit/Feature.h"

namespace q3::totemyjeskyne {

/// The cave's atmosphere, and its music: it may come as he arrives down the slide, and after any music has
/// ended it is tried now and then until a draw lets it play.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

    /// He has stood up at the foot of the slide.
    void arrived();
    /// The sounds fade as he climbs back up to the spouts.
    static void leave();

private:
    void onTestMusic();
    void testLater(double seconds);

    Countdown mTest{[this] { onTestMusic(); }};
};

} // namespace q3::totemyjeskyne
