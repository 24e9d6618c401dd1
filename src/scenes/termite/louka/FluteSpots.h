#pragma once

#include "scenes/kit/Feature.h"
#include "scenes/kit/FluteSpot.h"
#include "scenes/kit/SpiritTrail.h"

namespace q3::louka {

class Holes;
class Monster;
class Vessel;

/// The three places where the gnome uses the flute: at the hive he hears the bumblebee inside, at the bottom
/// left the monster, and by the sixth hole, while it is empty, a ghost that he can call by playing back its
/// tune.
class FluteSpots final : public Feature {
public:
    FluteSpots(ScriptedScene& scene, Container& layer, Monster& monster, Vessel& vessel, Holes& holes);

    /// Something has been planted in the ghost's hole: its spot is no longer marked.
    void ghostHoleTaken();
    /// The ghost's hole is empty again; the spot is marked if he stands beside it.
    void ghostHoleFreed();

private:
    bool takeFlute(const Drop& drop);
    void markGhost(double scale);
    void duckLoops(double level, double seconds);
    void callGhost();
    void ghostGone();

    Container& mLayer;
    Monster& mMonster;
    Vessel& mVessel;
    Holes& mHoles;
    FluteSpot mHive;
    FluteSpot mBurrow;
    FluteSpot mGhost;
    SpiritTrail mSpirit;
};

} // namespace q3::louka
