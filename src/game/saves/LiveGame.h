#pragma once

#include "state/save/SaveGame.h"

namespace q3 {

/// The running game as a save. Nothing between two scenes, or where the game cannot be saved.
[[nodiscard]] std::optional<SaveGame> captureLiveGame();

/// Puts a saved game into `States`, the inventory bar and the menu. The scene stays as it is.
void makeLive(const SaveGame& game);

} // namespace q3
