#pragma once

#include "scenes/kit/SpiritTrail.h"

namespace q3 {

class Container;
class SoundChannel;

namespace sopouchy {

class Bubbles;

/// The flute spirit of the satellite. The first time the gnome hears its tune at waypoint 5 and plays it
/// straight back, later he plays at once; then the spirit comes out as souls in a glowing trail and lets
/// out its bubbles. The game over, it leaves and the satellite opens.
class BubbleSpirit final : public Feature {
public:
    BubbleSpirit(ScriptedScene& scene, Bubbles& bubbles);

    void build(Container& layer);

    /// The flute let go at the satellite: at once where he stands at waypoint 5 (true), else after a run
    /// there (false).
    bool summon();
    /// From the flute's first note until the arch bubble is touched.
    [[nodiscard]] bool running() const;
    [[nodiscard]] bool spiritShown() const { return mSpirit.shown(); }

private:
    void addSpot();
    void listen();
    void play();
    void appear();
    void released();
    void gone();
    void ended();
    void abandon();
    void hushCrabs() const;

    Bubbles& mBubbles;
    Ref<Container> mLayer;
    SpiritTrail mSpirit;
    Ref<SoundChannel> chFletna;
};

} // namespace sopouchy
} // namespace q3
