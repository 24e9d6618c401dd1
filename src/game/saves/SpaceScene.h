#pragma once

#include "state/UfoState.h"

namespace q3 {

/// What a save needs to know of the space scene, which implements this beside being a `Scene`.
class SpaceScene {
public:
    /// Where the vessel is.
    [[nodiscard]] virtual UfoState state() const = 0;
    /// True while the scene is the title screen, also during the fade that leaves it.
    [[nodiscard]] virtual bool isTitle() const = 0;

protected:
    ~SpaceScene() = default;
};

} // namespace q3
