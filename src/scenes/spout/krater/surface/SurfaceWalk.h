#pragma once

#include "scenes/kit/Feature.h"

namespace q3::krater {

class Crabs;
class Surface;
class Vessel;

/// Where the gnome comes onto the surface and how he walks there: behind and in front of the crater's rim,
/// round the intact crater by a cut, and off to the totems.
class SurfaceWalk final : public Feature {
public:
    SurfaceWalk(ScriptedScene& scene, Surface& surface, Vessel& vessel, Crabs& crabs);

    /// By the entry tag, or as the save has him.
    void arrive();

private:
    void resume();
    void onLeaveTop();
    void onComeToFoot();
    void crossHill();
    void leaveForTotems();
    void addDepthRules();

    Surface& mSurface;
    Vessel& mVessel;
    Crabs& mCrabs;
    /// The cut round the intact crater.
    TaskHandle mCut;
};

} // namespace q3::krater
