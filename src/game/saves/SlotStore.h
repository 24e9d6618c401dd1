#pragma once

#include "game/saves/SlotFiles.h"
#include "state/save/SaveGame.h"

#include <array>

namespace q3 {

/// The saves: read and checked once at the start, then kept in step with their files. It knows nothing of the
/// running game, and no failure leaves it as an exception: the reason goes to stderr and to the log.
class SlotStore {
public:
    static constexpr int kNoSlot = -1;
    /// What a new game is loaded from.
    static constexpr int kTemplateSlot = 0;
    static constexpr int kFirstPlayerSlot = 1;
    static constexpr int kLastPlayerSlot = 15;
    /// The autosave.
    static constexpr int kResumeSlot = 18;
    /// The autosave before it.
    static constexpr int kBackupSlot = 20;

    /// What the title screen needs of the game that it offers to resume.
    struct ResumePoint {
        static constexpr int kUnknownPosition = -2;

        const SaveGame& game;
        /// The gnome's waypoint.
        int gnomePosition = kUnknownPosition;
        /// One of `kMasterVolumeLevels`.
        std::optional<double> masterVolume;
    };

    /// A damaged slot counts as empty. A missing or damaged template is written anew, with `gameTime`.
    SlotStore(StorageFolder& storage, double gameTime);

    /// Null for an empty slot and for a number that is no slot's. Valid until that slot changes.
    [[nodiscard]] const SaveGame* find(int slot) const;
    /// Like `find`, but the backup stands in for an empty resume slot.
    [[nodiscard]] const SaveGame* gameToLoad(int slot) const;
    [[nodiscard]] std::optional<ResumePoint> resumePoint() const;

    /// A player's save, into the first free slot when `slot` is below 1. Returns the slot, or `kNoSlot` when
    /// nothing was written, and then nothing has changed.
    int saveToSlot(int slot, SaveGame game);
    /// The save made on first reaching a planet: once per planet, into the first free slot. Returns as above.
    int savePlaneta(std::string_view planet, SaveGame game);
    /// The autosave. One that cannot be written can still be loaded during this run.
    void saveResume(SaveGame game, double masterVolume);
    /// Whether the slot's save is gone. The template cannot be deleted.
    bool deleteSlot(int slot);

    /// Moves a game captured on the title screen to where it really stands: where the resume slot says, or
    /// else at the beginning.
    [[nodiscard]] SaveGame placedAsResumed(SaveGame game) const;

private:
    void reloadSlots();
    void completeTemplate(double gameTime);
    void backUpResume();
    [[nodiscard]] int firstFreeSlot() const;

    /// Puts the game into the slot's file and, if that works, into the slot.
    bool store(int slot, const SaveGame& game);

    StorageFolder& mStorage;
    SlotFiles mFiles;
    std::array<std::optional<SaveGame>, kBackupSlot + 1> mSlotsData;
    int mMaxSaveNumber = 0;
};

} // namespace q3
