#pragma once

#include "scenes/kit/Feature.h"

namespace q3 {
class DepthBands;
} // namespace q3

namespace q3::mustek {

class Scenery;

/// The gnome's way through the ravine: where he comes in and leaves, what hides him and what he treads on.
class Paths final : public Feature {
public:
    Paths(ScriptedScene& scene, const Scenery& scenery);

    /// Places him by the entry tag.
    void placeGnome();
    /// Switches every hotspot beyond the gap.
    static void updateRightWalkSensors(bool enabled);

private:
    void addHouseExit();
    void addGladeExit();
    void addBoulder();
    void addBridge();
    void addBurrow();
    void addLogs();

    DepthBands& mBands;
    /// In front of the boulder, and behind it.
    int mFront;
    int mBehind;
};

} // namespace q3::mustek
