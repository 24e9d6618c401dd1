#include "engine/core/Error.h"
#include "fuzz/FuzzTarget.h"
#include "state/Progress.h"
#include "state/save/Capture.h"
#include "state/save/SaveParser.h"
#include "state/save/SaveWriter.h"

using namespace q3;

/// Any file is either refused, or survives being written again, and loads into a game that can be saved.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SaveGame game;
    try {
        game = parseSave(unpackSave({data, size}));
    } catch (const Error&) {
        return 0;
    }

    game.ending = SaveGame::Ending::Marked;
    if (parseSave(writeSave(game)) != game)
        fail("A save changed by being written again");

    Progress progress;
    applySave(game, progress);
    const auto next =
        captureSave(progress, {progress.levelName, progress.gameTime, game.position, game.music, game.space});
    if (!next)
        fail("A loaded game cannot be saved");
    if (parseSave(writeSave(*next)).items != game.items)
        fail("A loaded game lost items when it was saved");
    return 0;
}
