#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The tea maker's tent on the termite planet, between the meadow on the right and the jungle below on the
/// left. The tea maker sits in his open tent with a kettle, a pipe and two cushions; two parrots doze on the
/// branches above, by a hanging fruit; three cicadas sing on the left and three frogs dive in the pond.
class Cajovnik final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addContent(Container& back, Container& middle, Container& stage, Container& front);
    void addWalkRules();
    void placeGnome(Container& stage);
    void placeCamera();
};

} // namespace q3
