#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The termite mound's outer slope (termiti: termites), with two paths joined by a ladder and the front
/// area round a horse skull, from which the egg chute is entered. Termites walk over it, and tapped while
/// they stare they sing together in a choir of three voices.
class Termiti final : public ScriptedScene {
public:
    void onInit() override;
};

} // namespace q3
