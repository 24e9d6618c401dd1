#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The robot moon. The seed wakes the robot on guard there; after a talk it leaves to fight the dragon, and
/// once it lies asleep the gnome can take the seed back.
class Robot final : public ScriptedScene {
public:
    void onInit() override;

private:
    void addFacingRules();
};

} // namespace q3
