#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The crater (krater) of the spout planet: the surface where the vessel lands, and the lava cave beneath it,
/// where the iron ball from the devils' cave blows up. The two are shown one at a time, swapped under a fade.
class Krater final : public ScriptedScene {
public:
    void onInit() override;

private:
    static void followEntryTag();
};

} // namespace q3
