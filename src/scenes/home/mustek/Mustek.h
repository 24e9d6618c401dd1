#pragma once

#include "scenes/kit/ScriptedScene.h"

namespace q3 {

/// The footbridge (mustek): a ravine between the house and the glade. A rig of logs, driven from a controller
/// at the left rim, falls across it once it has been swung against the rock twice.
class Mustek final : public ScriptedScene {
public:
    void onInit() override;
};

} // namespace q3
