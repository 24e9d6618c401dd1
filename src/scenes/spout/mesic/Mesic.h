#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The shot-off moon (mesic: moon) that the blast in the crater threw into space. The vessel lands beside a
/// short walkway, where the flute calls a thanking spirit; while the robot sleeps, souls float above it.
class Mesic final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addSky();
    void addWalkLabels();
};

} // namespace q3
