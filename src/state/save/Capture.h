#pragma once

#include "state/save/SaveGame.h"

namespace q3 {

struct Progress;

/// What a save needs to know of the running game, beside its `Progress`.
struct Situation {
    std::string_view level;
    /// Milliseconds played.
    double gameTime = 0;
    /// When the scene has a gnome.
    std::optional<SaveGame::Position> gnome;
    /// Whatever is playing; only a level's or a planet's own music is kept.
    std::optional<SaveGame::Music> music;
    /// When the scene is space, even if there is no entry tag.
    std::optional<SaveGame::SpaceView> space;
};

/// Nothing where the game cannot be saved, which is where the level table has no picture for it.
[[nodiscard]] std::optional<SaveGame> captureSave(const Progress& progress, const Situation& situation);

/// The template that a new game is loaded from.
[[nodiscard]] SaveGame newGameSave(double gameTime);

/// Cannot fail. Leaves the master volume alone, which is a setting and not part of a game.
void applySave(const SaveGame& game, Progress& progress);

} // namespace q3
