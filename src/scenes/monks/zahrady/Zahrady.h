#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

namespace zahrady {
class Depths;
class Vessel;
} // namespace zahrady

/// The gardens (zahrady) where the vessel lands on the monks' planet: a water organ with a pump lever, a
/// mouse in its hole, a pumpkin bed, a stork, and the monks' ring laid on the vessel in the finale.
class Zahrady final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addLayers();
    void placeGnome(zahrady::Vessel& vessel, bool ceremony);
    void walkInWhereSaved(int from, int to);
    void addWayToTheLake();
    void addFrameWalkLabels();

    Container* mMain = nullptr;
    Container* mFront = nullptr;
    zahrady::Depths* mDepths = nullptr;
    /// He came from the temple, and looks up once he is back at the vessel.
    bool mMarvel = false;
};

} // namespace q3
