#pragma once

#include "engine/display/Container.h"

namespace q3 {

/// The star (hvezda) by which the menu is pulled down.
class Hvezda final : public Container {
public:
    Hvezda();

    /// Lights up, and then pulses.
    void glow();
    void stopGlowing();

private:
    Ref<DisplayObject> mGlow;
    TaskHandle mTween;
};

} // namespace q3
