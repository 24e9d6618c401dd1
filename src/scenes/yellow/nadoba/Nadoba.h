#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

class DepthBands;

namespace nadoba {
class Flies;
class Hole;
class Shards;
class Vessel;
} // namespace nadoba

/// The yellow planet's landing site: the vessel parks at the top right, the broken fountain (nadoba) lies in
/// the middle, and the ways lead to the psycho beetle on the left, the turtle on the right and, once the
/// fountain holds water, down its trunk to the key chamber.
class Nadoba final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addBackLayers();
    Container& addMiddleLayer();
    void addFrontLayer();
    void layOutWater(Container& middle);
    void addWaysOut();
    void placeGnome(nadoba::Vessel& vessel, nadoba::Hole& hole);
    void resume(nadoba::Vessel& vessel);

    DepthBands* mDepths = nullptr;
    Ref<DisplayObject> mCover;
    Ref<DisplayObject> mHoleShadow;
};

} // namespace q3
