#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The small yellow moon (mesicek), in two views. On the surface a star spirit opens the way into the burrow,
/// where a key in the beetle's skull bends the moon's tail.
class Mesicek final : public ScriptedScene {
public:
    void onInit() override;
};

} // namespace q3
