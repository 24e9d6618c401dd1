#pragma once

#include "engine/display/Container.h"

namespace q3 {

/// The top of the game's picture: the scene at the bottom, then the interface, the fade and the loading logo.
class GameRoot : public Container {
public:
    [[nodiscard]] virtual bool hasScene(std::string_view level) const = 0;
    /// Reads the level's packs, then builds and shows its scene, or tells the player that it has none.
    virtual void loadLevel(std::string_view name) = 0;
};

} // namespace q3
