#pragma once

#include "scenes/kit/Feature.h"

namespace q3::totemyjeskyne {

/// The centipede (stonozka) in its hole in the cave floor. It peeks out; touched in its hole it crawls out
/// one way or the other, and touched while it crawls it turns round where it is. Two turns in one visit earn
/// an achievement.
class Centipede final : public Feature {
public:
    explicit Centipede(ScriptedScene& scene);

    /// The clip on top of the layer, in its hole.
    void build(Container& layer);
    /// The hole's hotspot, on top of the layer.
    void addHoleHotspot(Container& layer);

private:
    void peek(int lookA, int lookB);
    void crawlOut();
    void turnRound(const Touch& touch);
    void crept();
    void enableSonozka();
    void takeHotspotOn(Container& segment);
    void takeHotspotOff();

    Ref<Container> mLayer;
    Ref<TimelineMovie> animStonozka;
    Ref<TimelineMovie> animStonozkaKouka;
    Ref<ISensor> sensorStonozka;
    TaskHandle dcDelay;
    /// The frame of the next crawl out: one way or the other.
    int stonozkaSmer;
    /// Turns in this visit.
    int stonozkaKliku = 0;
    bool bStonozka = false;
};

} // namespace q3::totemyjeskyne
