/*
 * Turns the running game into a `SaveGame` and puts a loaded one back. captureSave first looks for
 * a picture, which decides whether the game can be saved at all, then copies records, items and
 * achievements out of `Progress` and the passing details out of `Situation`. newGameSave takes the
 * same path with default progress, and applySave writes a save's contents back into `Progress`.
 */
#include "state/save/Capture.h"

#include "state/Levels.h"
#include "state/Progress.h"

#include <algorithm>

namespace q3 {

namespace {

/// Saves list the records, and the fields of each, from the last to the first.
std::vector<RecordValues> inStoredOrder(std::vector<RecordValues> records) {
    std::ranges::reverse(records);
    for (RecordValues& record : records)
        std::ranges::reverse(record.fields);
    return records;
}

int pictureOf(const Records& records, const Situation& situation) {
    // A space view takes precedence, so the level table is not consulted then.
    if (situation.space)
        return spaceSavePicture(situation.space->state, records);
    const Level* level = findLevel(situation.level);
    return level ? level->savePicture(records) : kNoPicture;
}

bool belongsTo(std::string_view level, const SaveGame::Music& music) {
    return music.name.starts_with(level) || music.name.starts_with("Planeta");
}

} // namespace

std::optional<SaveGame> captureSave(const Progress& progress, const Situation& situation) {
    const int picture = pictureOf(progress, situation);
    if (picture == kNoPicture)
        return std::nullopt;

    SaveGame game{.picture = picture,
                  .level = std::string(situation.level),
                  .records = inStoredOrder(recordValues(progress)),
                  .position = situation.gnome,
                  .items = progress.items,
                  .achievements = progress.achievements,
                  .gameTime = situation.gameTime};
    if (situation.music && belongsTo(situation.level, *situation.music))
        game.music = situation.music;
    // A view without a tag has still chosen the picture above, but is not stored.
    if (situation.space && !situation.space->tag.empty())
        game.space = situation.space;
    return game;
}

SaveGame newGameSave(double gameTime) {
    // Throws if the first level has no picture.
    return captureSave({}, {.level = kFirstLevel, .gameTime = gameTime}).value();
}

void applySave(const SaveGame& game, Progress& progress) {
    progress.levelName = game.level;
    loadRecords(progress, game.records);
    if (game.position) {
        progress.skretFromId = game.position->from;
        progress.skretToId = game.position->to;
    }
    // Cleared first, so that a save without music does not keep the previous game's tune; volume
    // and start then stay as they were.
    progress.musicName.clear();
    if (game.music) {
        progress.musicName = game.music->name;
        progress.musicVolume = game.music->volume;
        progress.musicStart = game.music->position;
    }
    progress.items = game.items;
    progress.achievements = game.achievements;
    progress.gameTime = game.gameTime.value_or(progress.gameTime);
    if (game.space)
        progress.vesmirState = static_cast<int>(game.space->state);
}

} // namespace q3
