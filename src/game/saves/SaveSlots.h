#pragma once

#include "engine/core/Signal.h"
#include "game/saves/SlotStore.h"

namespace q3 {

/// Moves the running game into the slots and back. Reached as `global().saveSlots()`.
class SaveSlots {
public:
    enum class Load { AtOnce, AfterFade };

    SaveSlots(StorageFolder& storage, double clock) : mStore(storage, clock) {}

    [[nodiscard]] const SlotStore& store() const { return mStore; }
    /// This one of the player's slots has been filled or emptied.
    Signal<int> slotChanged;

    /// Returns the slot, which is the first free one for a number below 1, or -1 when nothing was saved.
    int saveToSlot(int slot);
    /// Saves into a free slot, unless that has been done for this planet before.
    void savePlaneta(std::string_view planet);
    /// Writes the resume slot. It is for `Global::autosave` to say when.
    void saveResume();
    void deleteSlot(int slot);

    /// Leaves the scene for the saved one. False, with nothing changed, when the slot holds no game that can
    /// be played. At once, the caller's scene is disposed before this returns.
    bool loadFromSlot(int slot, Load load = Load::AtOnce);
    /// For the end of every fade, as a scene may have replaced the load's fade with its own. False when no
    /// load was waiting.
    bool finishLoad();

    /// For the title screen: makes the resume slot's game the live one, without leaving the scene, and
    /// returns its level. Empty, with nothing changed, when there is no game to resume.
    std::string getResumeLevel();
    /// The waypoint at which that game's gnome (skret) stands; -2 when its save does not say.
    [[nodiscard]] int resumeSkretPos() const { return mResumeSkretPos; }

private:
    /// What a save of the player's own would hold now.
    [[nodiscard]] std::optional<SaveGame> playersGame() const;
    int announce(int slot);

    SlotStore mStore;
    /// Waits for the end of the fade.
    std::optional<SaveGame> mGameToLoad;
    int mResumeSkretPos = 0;
};

} // namespace q3
