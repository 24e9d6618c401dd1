/*
 * Joins the slot store to the running game. A save captures the live game and hands it to the
 * store. A load copies the stored game into `mGameToLoad`, and `finishLoad` then switches to it,
 * either at once or after the fade. While that copy waits, `playersGame` yields nothing, so the
 * player's own saves are refused.
 */
#include "game/saves/SaveSlots.h"

#include "effects/stars/Hvezdy.h"
#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "game/core/GameRoot.h"
#include "game/core/Global.h"
#include "game/core/LoaderLogo.h"
#include "game/core/Scene.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "game/gui/menu/Menu.h"
#include "game/gui/menu/Settings.h"
#include "game/saves/LiveGame.h"
#include "game/saves/SpaceScene.h"
#include "game/system/SystemExtension.h"
#include "state/States.h"

namespace q3 {

namespace {

constexpr double kFadeSeconds = 0.5;
// Shorter than the fade to black, so the sound is gone 0.1 s before the screen is.
constexpr double kSoundFadeSeconds = 0.4;

void silence(double seconds) {
    global().atmoLoops().stopAllAtmoLoop(seconds);
    global().music().stopMusic(seconds, MusicEnd::Silent);
}

void switchTo(const SaveGame& game) {
    // The old scene goes first, as its disposal may still write to the state. The new one is built later.
    global().loadScene(game.level);
    makeLive(game);
    // These follow `makeLive` so that they win over whatever the save has put into the states. The
    // level name is not needed here, as `loadScene` already has it.
    states().levelName.clear();
    states().lastSceneZoom = 0;
    global().setLastScenePosition(game.space ? game.space->tag : "");
    global().getHvezdy().reset();
}

} // namespace

int SaveSlots::saveToSlot(int slot) {
    std::optional<SaveGame> game = playersGame();
    if (!game) {
        fmt::print(stderr, "The game cannot be saved at this moment, so slot {} stays as it is\n", slot);
        return SlotStore::kNoSlot;
    }
    return announce(mStore.saveToSlot(slot, std::move(*game)));
}

void SaveSlots::savePlaneta(std::string_view planet) {
    if (std::optional<SaveGame> game = playersGame())
        announce(mStore.savePlaneta(planet, std::move(*game)));
}

void SaveSlots::saveResume() {
    // Does not go through `playersGame`, so neither a waiting load nor the title screen changes
    // what is captured. No signal follows, as this is not one of the player's slots.
    if (std::optional<SaveGame> game = captureLiveGame())
        mStore.saveResume(std::move(*game), states().masterVolume);
}

void SaveSlots::deleteSlot(int slot) {
    if (mStore.deleteSlot(slot) && slot <= SlotStore::kLastPlayerSlot)
        announce(slot);
}

bool SaveSlots::loadFromSlot(int slot, Load load) {
    const SaveGame* stored = mStore.gameToLoad(slot);
    if (!stored)
        return false;
    // Checked before anything is faded or silenced, so that a refusal leaves the running scene as
    // it was.
    if (!global().quenlithRoot().hasScene(stored->level)) {
        reportError(fmt::format("Cannot load slot {}: there is no scene for \"{}\"", slot, stored->level));
        global().systemExtension().showToast(
            fmt::format("This game was saved in the level \"{}\", which is not in this version.",
                        stored->level),
            Toast::Long);
        return false;
    }
    // A copy, as the slot may be written again before it is applied.
    mGameToLoad = *stored;
    if (load == Load::AfterFade) {
        global().zatmeni(Fade::ToBlack, kFadeSeconds, {}, "Load");
        silence(kSoundFadeSeconds);
        global().loaderLogo().show(kFadeSeconds);
    } else {
        silence(0);
        global().loaderLogo().show();
        finishLoad();
    }
    return true;
}

bool SaveSlots::finishLoad() {
    // The member is emptied before the switch, so a call arriving during or after it finds no load
    // waiting and cannot repeat it.
    const std::optional<SaveGame> game = std::exchange(mGameToLoad, std::nullopt);
    if (game)
        switchTo(*game);
    return game.has_value();
}

std::string SaveSlots::getResumeLevel() {
    const std::optional<SlotStore::ResumePoint> resume = mStore.resumePoint();
    if (!resume)
        return {};
    makeLive(resume->game);
    mResumeSkretPos = resume->gnomePosition;
    if (resume->masterVolume)
        global().guiMenu()->settings().updateVolume(*resume->masterVolume);
    // Read only after `makeLive` has filled the states, and taken out so that the name is handed
    // over once.
    return std::exchange(states().levelName, {});
}

std::optional<SaveGame> SaveSlots::playersGame() const {
    // The game is being given up, and its entry tag and its music are gone already.
    if (mGameToLoad)
        return std::nullopt;
    std::optional<SaveGame> game = captureLiveGame();
    const auto* space = dynamic_cast<const SpaceScene*>(global().currentScene().get());
    // The title screen is not where the player's game stands, so the place is taken from the
    // resume slot.
    if (game && space && space->isTitle())
        return mStore.placedAsResumed(std::move(*game));
    return game;
}

int SaveSlots::announce(int slot) {
    if (slot != SlotStore::kNoSlot)
        slotChanged.emit(slot);
    return slot;
}

} // namespace q3
