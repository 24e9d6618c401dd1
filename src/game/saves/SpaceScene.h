#pragma once

#include "state/UfoState.h"

#include <string_view>

namespace q3 {

/// What a save needs to know of the space scene, which implements this beside being a `Scene`.
class SpaceScene {
public:
    /// Where the vessel is.
    [[nodiscard]] virtual UfoState state() const = 0;
    /// True while the scene is the title screen, also during the fade that leaves it.
    [[nodiscard]] virtual bool isTitle() const = 0;
    /// The entry tag that brings the scene back as it is now.
    [[nodiscard]] virtual std::string_view savedTag() const = 0;

protected:
    ~SpaceScene() = default;
};

} // namespace q3
