/*
 * Keeps the slots' games in memory in step with their files. The constructor reads the files,
 * completes the template and then looks for the highest save number, in that order, since each
 * step builds on the slots filled before it. Later saves go through `store`, which fills a slot
 * only once its file is written. File failures end in `attempt`, which reports them and returns
 * false.
 */
#include "game/saves/SlotStore.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "platform/files/Deflate.h"
#include "platform/files/StorageFolder.h"
#include "state/Progress.h"
#include "state/save/Capture.h"
#include "state/save/SaveParser.h"
#include "state/save/SaveWriter.h"

#include <algorithm>

namespace q3 {

namespace {

constexpr int kHighestSaveNumber = std::numeric_limits<std::int16_t>::max();
constexpr std::uint8_t kPlanetMarker[] = {66};

void complain(std::string_view line, std::string_view reason) {
    fmt::print(stderr, "{} ({})\n", line, reason);
    log(line);
}

/// Runs a step that touches files, and tells `failure` with the reason if it did not happen.
bool attempt(std::string_view failure, const auto& step) {
    // An unconfirmed write is reported but still counts as done and ends in true; other runtime
    // errors give false.
    try {
        step();
    } catch (const UnconfirmedWrite& error) {
        // The file has changed, so the slots must follow.
        complain("[ERROR] a save may not outlast a power cut", error.what());
    } catch (const std::runtime_error& error) {
        complain(failure, error.what());
        return false;
    }
    return true;
}

std::string saveFailure(int slot) {
    return fmt::format("[ERROR] statesToBinary - failed to save slot num: {}", slot);
}

/// The volume is stored at single precision, which 0.2 and 1.8 do not survive.
double volumeLevel(double stored) {
    // Each level is narrowed to a float before comparing, so a stored 0.200000003 finds 0.2 and
    // the exact value is returned. A volume that matches no level becomes 1.
    const auto level = std::ranges::find(kMasterVolumeLevels, stored,
                                         [](double exact) { return static_cast<float>(exact); });
    return level == kMasterVolumeLevels.end() ? 1 : *level;
}

} // namespace

SlotStore::SlotStore(StorageFolder& storage, double gameTime) : mStorage(storage), mFiles(storage) {
    reloadSlots();
    completeTemplate(gameTime);
    for (int slot = kFirstPlayerSlot; slot <= kLastPlayerSlot; ++slot) {
        // Only the player's slots count, and a save without a number counts as 0. After 3, 7 and 5
        // the next save gets 8.
        if (const SaveGame* game = find(slot))
            mMaxSaveNumber = std::max(mMaxSaveNumber, game->saveNumber.value_or(0));
    }
}

const SaveGame* SlotStore::find(int slot) const {
    return slot >= 0 && slot < std::ssize(mSlotsData) && mSlotsData[slot] ? &*mSlotsData[slot] : nullptr;
}

const SaveGame* SlotStore::gameToLoad(int slot) const {
    return find(slot == kResumeSlot && !find(slot) ? kBackupSlot : slot);
}

std::optional<SlotStore::ResumePoint> SlotStore::resumePoint() const {
    const SaveGame* game = gameToLoad(kResumeSlot);
    if (!game)
        return std::nullopt;
    // The point refers to the game inside the slot and holds no copy, so it must be used before
    // that slot changes.
    ResumePoint point{*game};
    if (game->resume) {
        point.gnomePosition = game->resume->gnomePosition;
        if (game->resume->masterVolume)
            point.masterVolume = volumeLevel(*game->resume->masterVolume);
    }
    return point;
}

int SlotStore::saveToSlot(int slot, SaveGame game) {
    if (slot < kFirstPlayerSlot)
        slot = firstFreeSlot();
    // Numbers above 15 are refused, so a player's save cannot land on the autosave or its backup.
    if (slot == kNoSlot || slot > kLastPlayerSlot)
        return kNoSlot;
    // The number stops at 32767 instead of overflowing, and later saves then share it.
    game.saveNumber = std::min(mMaxSaveNumber + 1, kHighestSaveNumber);
    if (!store(slot, game))
        return kNoSlot;
    // Raised only after success, so a failed save uses up no number.
    mMaxSaveNumber = *game.saveNumber;
    return slot;
}

int SlotStore::savePlaneta(std::string_view planet, SaveGame game) {
    const std::string marker = fmt::format("{}.txt", planet);
    int slot = kNoSlot;
    attempt("[ERROR] savePlaneta - failed to mark: " + marker, [&] {
        // The save comes before the marker. If it fails, no marker is written and the next call
        // tries again. If only the marker fails, the slot is still returned, as it is set outside
        // the step.
        if (!mStorage.contains(marker))
            slot = saveToSlot(kNoSlot, std::move(game));
        if (slot != kNoSlot)
            mStorage.replace(marker, kPlanetMarker);
    });
    return slot;
}

void SlotStore::saveResume(SaveGame game, double masterVolume) {
    game.resume = {game.position ? game.position->from : ResumePoint::kUnknownPosition, masterVolume};
    // Must come before the store below, while the resume file still holds the previous autosave.
    // If the backup fails, the autosave goes ahead all the same.
    backUpResume();
    if (!store(kResumeSlot, game))
        mSlotsData[kResumeSlot] = std::move(game);
}

bool SlotStore::deleteSlot(int slot) {
    if (slot == kTemplateSlot || !find(slot))
        return false;
    // The file goes first. If it cannot be removed, the slot keeps its game and still matches the
    // file.
    if (!attempt(fmt::format("[ERROR] deleteSlot - failed to delete slot num: {}", slot),
                 [&] { mFiles.remove(slot); }))
        return false;
    mSlotsData[slot].reset();
    return true;
}

SaveGame SlotStore::placedAsResumed(SaveGame game) const {
    const SaveGame* resumed = gameToLoad(kResumeSlot);
    // The template is there to fall back on: the constructor fills it even when its file cannot be
    // written, and `deleteSlot` refuses it.
    const SaveGame& origin = resumed ? *resumed : *find(kTemplateSlot);
    game.level = origin.level;
    game.picture = origin.picture;
    game.position = origin.position;
    game.music = origin.music;
    game.space = origin.space;
    return game;
}

void SlotStore::reloadSlots() {
    for (int slot = 0; slot < std::ssize(mSlotsData); ++slot) {
        // Each slot has an attempt of its own, so a damaged file costs no other slot.
        attempt("[ERROR] reloadSlots - invalid save file: " + SlotFiles::getSlotFile(slot), [&] {
            const Bytes buffer = unpackSave(mFiles.read(slot).value_or(Bytes()));
            if (hasSaveMagic(buffer))
                mSlotsData[slot] = parseSave(buffer);
        });
    }
}

/// A load keeps whatever its save lacks, and a new game must keep nothing of the last one. So the initial
/// values go in front of the template's own.
void SlotStore::completeTemplate(double gameTime) {
    SaveGame initial = newGameSave(gameTime);
    std::optional<SaveGame>& slot = mSlotsData[kTemplateSlot];
    if (slot) {
        slot->records.insert(slot->records.begin(), initial.records.begin(), initial.records.end());
        slot->gameTime = slot->gameTime.value_or(gameTime);
    } else if (!store(kTemplateSlot, initial)) {
        slot = std::move(initial);
    }
}

void SlotStore::backUpResume() {
    attempt(saveFailure(kBackupSlot), [&] {
        if (const std::optional<Bytes> file = mFiles.read(kResumeSlot)) {
            // Throws for a damaged file, which must not replace a good backup.
            static_cast<void>(parseSave(unpackSave(*file)));
            mFiles.write(kBackupSlot, *file);
        }
    });
}

int SlotStore::firstFreeSlot() const {
    for (int slot = kFirstPlayerSlot; slot <= kLastPlayerSlot; ++slot) {
        if (!find(slot))
            return slot;
    }
    return kNoSlot;
}

bool SlotStore::store(int slot, const SaveGame& game) {
    std::optional<SaveGame> readBack;
    const bool written = attempt(saveFailure(slot), [&] {
        const Bytes buffer = writeSave(game);
        // No file is replaced by one that the next start would refuse.
        readBack = parseSave(buffer);
        mFiles.write(slot, deflateRaw(buffer));
    });
    // The slot takes the game as parsed back, so memory holds what the next start would read.
    // After an unconfirmed write `readBack` is set too, as it is filled before the write.
    if (written)
        mSlotsData[slot] = std::move(readBack);
    return written;
}

} // namespace q3
