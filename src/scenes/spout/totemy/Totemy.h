#pragma once

#include "scenes/kit/ScriptedScene.h"

#include <array>

namespace q3 {

class DepthBands;

namespace totemy {
class Crabs;
class Hermits;
class Lift;
class Puffs;
} // namespace totemy

/// The totems (totemy) of the spout planet, on the ground between the crater at the left and the spouts at
/// the right. Three totems stand on a ledge above it, as high as the poles of the cave beneath have set
/// them; when all three stand right, a lift by the tower at the left goes down to the devils' cave. Crabs,
/// two hermits and steaming vents live on the ground.
class Totemy final : public ScriptedScene {
public:
    void onInit() override;

private:
    struct Layers {
        std::array<Container*, 7> at{};
        [[nodiscard]] Container& operator[](std::size_t layer) const { return *at.at(layer); }
    };

    struct Parts {
        DepthBands& depths;
        totemy::Lift& lift;
        totemy::Crabs& crabs;
        totemy::Hermits& hermits;
        totemy::Puffs& puffs;
    };

    Layers addLayers();
    void buildBack(const Layers& layers, totemy::Puffs& puffs);
    void buildGround(Container& layer, const Parts& parts);
    void buildFront(const Layers& layers, totemy::Puffs& puffs);
    void addWalkHotspots(Container& layer);
    void addTotems(Container& layer);
    void addWalkLabels(DepthBands& depths);
    void addCameraRules();
    void addExits();
    void placeGnome(DepthBands& depths, totemy::Lift& lift);
};

} // namespace q3
