#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The totem cave (totemy: totems, jeskyne: cave) under the three totems of the spout planet, reached by
/// sliding down a spout. Three poles hang from its ceiling: the notch of each sets the height of its totem
/// on the surface. A centipede lives in a hole of its floor.
class TotemyJeskyne final : public ScriptedScene {
public:
    void onInit() override;

private:
    void placeGnome(Container& layer);
    void addWayOut();
};

} // namespace q3
