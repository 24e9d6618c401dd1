#pragma once

#include "scenes/kit/Feature.h"

namespace q3::mustek {

/// The ravine's music, its atmosphere and the falling stones (padani) that any clip may ask for.
class Soundtrack final : public Feature {
public:
    explicit Soundtrack(ScriptedScene& scene);

    // The three ways out.
    static void leaveForHouse();
    static void leaveForGlade();
    static void leaveForCave();

    /// The spirits' echo (ozvena duchu), for a deed well done.
    static void playEcho();
};

} // namespace q3::mustek
