#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The spouts (sopouchy) of the spout planet: a row of steaming chimneys beside the totems. A tall totem by
/// the left-hand spout can be rocked until it falls across to the spout's mouth, and from there the gnome
/// slides down into the cave under the totems. A satellite, a spirit of bubbles and six crabs live here too.
class Sopouchy final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addWalkLabels();
    void addFluteDrops();
    void addZoomReturn();
    void placeGnome(Container& layer);
};

} // namespace q3
