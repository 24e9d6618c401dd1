#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The newts' level (mloci), in two halves that the cable car joins: the station high in the branches,
/// reached from the psycho beetle, and the pond far below.
class Mloci final : public ScriptedScene {
public:
    void onInit() override;
};

} // namespace q3
