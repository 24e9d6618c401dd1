#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/FluteSpot.h"

namespace q3::psychobrouk {

/// The mushroom's spirit (duch houby) on the chimney platform, at waypoint 19. Listening to it for the first
/// time ends in playing along, which calls it; later the glowing flute calls it at once.
class MushroomSpirit final : public Feature {
public:
    MushroomSpirit(ScriptedScene& scene, Container& layer);

    /// Whether a spirit of the scene is shown.
    [[nodiscard]] bool shown() const;
    /// Its marker and hotspot, and the glow where its tune is known.
    void offer();
    /// Marker, hotspot and glow go.
    void withdraw();
    /// The marker is there: a flute dropped near it goes to it.
    [[nodiscard]] bool offered() const { return mSpot.marked(); }
    /// Its action, or a run to it.
    [[nodiscard]] bool use() const { return mSpot.use(); }

private:
    void listen();
    void play();
    void summon();
    void gone();

    Ref<Container> mLayer;
    FluteSpot mSpot;
};

} // namespace q3::psychobrouk
