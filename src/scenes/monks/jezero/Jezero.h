#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

namespace jezero {
class Scenery;
}

/// The lake below the temple mountain, two screens high: the shore with its praying monks, the owl and the
/// boatman's boat below, the path up to the temple above. The dragon falls into it at the end.
class Jezero final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addSky();
    void readyGnome();
    void addHotspots(jezero::Scenery& scenery);
    /// Turns a save taken on the mountain path, or a trip still under way, into the way in that replays it.
    void resumeInterrupted();
    void arriveByTag();
    void placeOnFoot(jezero::Scenery& scenery);
    void finishFrame(jezero::Scenery& scenery);
};

} // namespace q3
