#pragma once

#include "scenes/kit/ScriptedScene.h"

#include <array>

namespace q3 {

class DepthBands;

namespace louka {
class Vessel;
class Holes;
} // namespace louka

/// The meadow (louka) where the vessel lands on the termite planet: seven holes in which fruit grows into
/// flowers that the bumblebee cross-breeds, a tendril that holds the vessel down, a shy monster and a ghost.
class Louka final : public ScriptedScene {
public:
    void onInit() override;

private:
    struct Middle {
        Container* layer;
        std::array<Container*, 7> holders;
        Container* bumblebee;
        Ref<DisplayObject> hiveCover;
        Ref<DisplayObject> monster;
    };

    void addBackLayers();
    Middle addMiddleLayer();
    void addFrontLayers();
    void addDepthBands(const Middle& middle);
    void addWaysOut();
    void placeGnome(louka::Vessel& vessel);
    void resume(louka::Vessel& vessel);

    DepthBands* mDepths = nullptr;
    int mBehindHoles = 0;
    int mAtHiveCover = 0;
    int mBeforeLastHole = 0;
};

} // namespace q3
