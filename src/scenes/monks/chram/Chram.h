#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The temple on the monks' mountain, the last scene of their planet. A goblin holds it and a dragon guards
/// its door; the stove in its cellar brews what the goblin drinks until he rides the dragon away and frees
/// the seed. After the ring ceremony the monks sing on its roof and the game ends.
class Chram final : public ScriptedScene {
public:
    Chram();
    void onInit() override;
};

} // namespace q3
