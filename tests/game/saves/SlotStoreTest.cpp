/*
 * Exercises SlotStore over a file system that can be made to fail. The Slots tests treat each
 * start() as a new run of the program: whatever a fresh store knows, it must have read from the
 * shared storage. FailureSweep repeats one action with a fault at each of its file operations in
 * turn and lets a fresh launch judge the files left behind. Games are compared by play time
 * throughout, with -1 for no game.
 */
#include "game/saves/SlotStore.h"

#include "platform/files/Deflate.h"
#include "platform/files/StorageFolder.h"
#include "state/Progress.h"
#include "state/save/Capture.h"
#include "state/save/SaveWriter.h"
#include "support/FaultyFileSystem.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

#include <cmath>

namespace q3 {
namespace {

using namespace testing;
using Fault = FaultyFileSystem::Fault;

constexpr int kResume = SlotStore::kResumeSlot;
constexpr int kBackup = SlotStore::kBackupSlot;
constexpr int kNone = -1;

/// Games are told apart by their play time.
SaveGame gameAt(int time) {
    return captureSave({}, {.level = "Louka", .gameTime = static_cast<double>(time), .gnome = {{4, 5}}})
        .value();
}

int timeOf(const SaveGame* game) {
    return game ? static_cast<int>(game->gameTime.value()) : kNone;
}

// The compressed form of a save. Some tests store the plain output of writeSave instead, which the
// store reads as well.
Bytes fileAt(int time) {
    return deflateRaw(writeSave(gameAt(time)));
}

/// Has the magic, but stops in the middle of a record.
Bytes damagedFile() {
    Bytes buffer = writeSave(gameAt(0));
    buffer.resize(100);
    return buffer;
}

/// One run of the program.
struct Launch {
    explicit Launch(FileSystem& files) : storage(files, "saves") {}

    // Must come before store, which is constructed from it.
    StorageFolder storage;
    SlotStore store{storage, 0};
};

struct Slots : Test {
    // Stands for a restart: the new store shares only the files with the ones before.
    SlotStore start() { return {storage, 0}; }

    FaultyFileSystem files;
    StorageFolder storage{files, "saves"};
};

TEST_F(Slots, TheTemplateIsWrittenWhenMissingOrDamaged) {
    EXPECT_FALSE(start().resumePoint());
    // Constructing a store is enough to write the template into slot 0.
    EXPECT_THAT(storage.list(), ElementsAre("save_00.Q3S"));
    storage.replace("save_00.Q3S", damagedFile());
    // Slot 0 cannot be deleted, and the damaged template has already been rewritten by the time of
    // this call.
    EXPECT_FALSE(start().deleteSlot(0));
    EXPECT_EQ(inflateRaw(storage.read("save_00.Q3S"), 10'000), writeSave(newGameSave(0)));
}

TEST_F(Slots, ANewGameKeepsNothingOfTheLastEvenIfTheTemplateLacksFields) {
    storage.replace("save_00.Q3S", writeSave({.picture = 2, .level = "Domek"}));
    Progress progress;
    progress.Chram.hvezdy = true;
    progress.gameTime = 99;
    // The stored template names only a picture and a level. Slot 0 must still carry the other
    // fields with their starting values, or those of the last game would show through.
    applySave(*start().find(0), progress);
    EXPECT_FALSE(progress.Chram.hvezdy);
    EXPECT_EQ(progress.gameTime, 0);
}

TEST_F(Slots, SaveNumbersRunOnUntilARestart) {
    SlotStore store = start();
    EXPECT_EQ(store.saveToSlot(2, gameAt(1)), 2);
    // Slot 0 asks for the first free slot, here 1, and the answer is the slot that was used.
    EXPECT_EQ(store.saveToSlot(0, gameAt(2)), 1);
    EXPECT_TRUE(store.deleteSlot(1));
    // The deleted save had number 2, and within a run that number is not given out again.
    EXPECT_EQ(store.find(store.saveToSlot(7, gameAt(3)))->saveNumber, 3);
    EXPECT_TRUE(store.deleteSlot(7));

    SlotStore restarted = start();
    // Only slot 2 is left on disk, with number 1, so a fresh store goes on with 2.
    EXPECT_EQ(restarted.find(restarted.saveToSlot(7, gameAt(4)))->saveNumber, 2);
    for (const int slot : {-1, 1, 21}) {
        EXPECT_FALSE(restarted.gameToLoad(slot));
        EXPECT_FALSE(restarted.deleteSlot(slot));
    }
}

TEST_F(Slots, TheHighestSaveNumberDoesNotEndSaving) {
    storage.replace("save_01.Q3S", writeSave({.level = "Domek", .saveNumber = 32767}));
    EXPECT_EQ(start().saveToSlot(2, gameAt(1)), 2);
}

TEST_F(Slots, ADamagedSlotIsEmptyAndItsFileStaysUntilItIsSavedInto) {
    storage.replace("save_01.Q3S", damagedFile());
    SlotStore store = start();
    EXPECT_FALSE(store.find(1));
    EXPECT_FALSE(store.deleteSlot(1));
    EXPECT_EQ(storage.read("save_01.Q3S"), damagedFile());
    // The damaged slot counts as free, so the search for the first free slot picks it and the save
    // replaces the file.
    EXPECT_EQ(store.saveToSlot(0, gameAt(5)), 1);
    EXPECT_EQ(timeOf(start().find(1)), 5);
}

TEST_F(Slots, OnlyASlotsOwnNameCountsAndTheExactSpellingWins) {
    // Letter case is ignored in a slot's name, but text in front of it is not.
    storage.replace("SAVE_05.q3s", fileAt(1));
    storage.replace("old_save_06.Q3S", fileAt(2));
    EXPECT_EQ(timeOf(start().find(5)), 1);
    EXPECT_FALSE(start().find(6));

    storage.replace("save_05.Q3S", fileAt(3));
    storage.replace("my_save_05.Q3S", fileAt(4));
    EXPECT_EQ(timeOf(start().find(5)), 3);
    EXPECT_TRUE(start().deleteSlot(5));
    // Deleting slot 5 removed both of its spellings. Had SAVE_05.q3s stayed, the older game would
    // have come back in its place.
    EXPECT_THAT(storage.list(), ElementsAre("my_save_05.Q3S", "old_save_06.Q3S", "save_00.Q3S"));
}

TEST_F(Slots, OnlyASoundResumeBecomesTheBackupWhichThenStandsIn) {
    start().saveResume(gameAt(1), 1);
    // The second autosave first moves game 1 to the backup, so from here the resume slot holds 2
    // and the backup 1.
    start().saveResume(gameAt(2), 1);
    EXPECT_EQ(timeOf(start().gameToLoad(kResume)), 2);

    storage.replace("save_18.Q3S", damagedFile());
    EXPECT_EQ(timeOf(start().gameToLoad(kResume)), 1);
    // The damaged resume file must not be copied over the backup, which is the last good game at
    // this moment.
    start().saveResume(gameAt(3), 1);
    EXPECT_EQ(timeOf(start().find(kResume)), 3);
    EXPECT_EQ(timeOf(start().find(kBackup)), 1);
}

TEST_F(Slots, TheResumePointGivesTheWaypointAndTheExactVolume) {
    for (const double level : kMasterVolumeLevels) {
        start().saveResume(gameAt(1), level);
        EXPECT_EQ(start().resumePoint()->masterVolume, level);
    }
    EXPECT_EQ(start().resumePoint()->gnomePosition, 4);

    // This file holds the same gnome but was not written by saveResume, so it has neither the
    // waypoint nor the volume that saveResume adds.
    storage.replace("save_18.Q3S", fileAt(1));
    EXPECT_EQ(start().resumePoint()->gnomePosition, -2);
    EXPECT_FALSE(start().resumePoint()->masterVolume);
}

TEST_F(Slots, AGameThatWouldNotLoadReplacesNoFile) {
    start().saveResume(gameAt(1), 1);
    SaveGame broken = gameAt(2);
    // The NaN makes the written save unreadable, so the old resume file has to stay in place.
    broken.music = {"Louka/Hudba", std::nan("")};
    SlotStore store = start();
    store.saveResume(broken, 1);
    EXPECT_EQ(timeOf(start().find(kResume)), 1);
}

TEST_F(Slots, APlanetIsSavedOnceAsSoonAsASlotIsFree) {
    SlotStore store = start();
    for (int slot = 1; slot <= 15; ++slot)
        EXPECT_EQ(store.saveToSlot(0, gameAt(1)), slot);
    // With all 15 slots taken nothing is saved and the planet is not marked, so a later call can
    // try again.
    EXPECT_EQ(store.savePlaneta("Zluta", gameAt(2)), kNone);
    store.deleteSlot(9);
    store.deleteSlot(10);
    EXPECT_EQ(store.savePlaneta("Zluta", gameAt(3)), 9);
    EXPECT_EQ(storage.read("Zluta.txt"), bytesOf("B"));
    // Slot 10 is still free. It is the marker file, read by a fresh store, that refuses the second
    // save.
    EXPECT_EQ(start().savePlaneta("Zluta", gameAt(4)), kNone);
}

TEST_F(Slots, ATitleScreenSaveStandsWhereItsGameDoes) {
    const SaveGame title =
        captureSave({}, {.level = "Vesmir", .gameTime = 9, .music = {{"Vesmir/MainTheme"}}}).value();
    // Only the play time, 9, is taken from the title screen. The rest comes from the resume game
    // or, when there is none, from a new game.
    EXPECT_EQ(start().placedAsResumed(title), newGameSave(9));
    start().saveResume(gameAt(1), 1);
    EXPECT_EQ(start().placedAsResumed(title), gameAt(9));
}

TEST_F(Slots, WithoutStorageTheGameCanStillBeBegunAndResumedInThisRun) {
    // Armed before the store exists, so even writing the template fails and slot 0 is served from
    // memory.
    files.arm(Fault::ForGood, 0);
    SlotStore store = start();
    EXPECT_EQ(store.find(0)->level, "Domek");
    // An autosave is kept in memory although its write fails, while a save the player asks for
    // must report the failure, as below.
    store.saveResume(gameAt(1), 1);
    EXPECT_EQ(timeOf(store.gameToLoad(kResume)), 1);

    // Capturing starts only now, so that messages from the failed writes above stay out of the
    // comparison.
    internal::CaptureStderr();
    EXPECT_EQ(store.saveToSlot(3, gameAt(2)), kNone);
    EXPECT_EQ(internal::GetCapturedStderr(),
              "[ERROR] statesToBinary - failed to save slot num: 3 (a fault put in by the test)\n");
}

/// Strikes each file operation of an action in turn, in each way, and lets every fresh start be judged.
struct FailureSweep : Test {
    struct Outcome {
        Fault fault;
        bool struck;
        /// The store that was struck, to compare with; null after a stop or a power cut.
        const SlotStore* survivor;
    };

    void put(const std::string& name, const Bytes& file) { initial.write("saves/" + name, file); }

    // Moves the fault one operation further until a run ends without being struck. That last run
    // is judged too, with struck false, so each judge also sees the action succeed.
    void sweep(const std::function<void(SlotStore&)>& action,
               const std::function<void(Launch&, Outcome)>& judge) {
        for (const Fault fault : {Fault::Once, Fault::ForGood, Fault::Stop}) {
            int operation = 0;
            while (strike(fault, operation, action, judge))
                ++operation;
            // Guards against a sweep that hits next to nothing and passes for that reason.
            EXPECT_GT(operation, 1);
        }
    }

    // Runs the action once on a copy of the initial files and judges every state they may be left
    // in. Returns whether the fault was reached.
    bool strike(Fault fault, int operation, const auto& action, const auto& judge) {
        SCOPED_TRACE(Message() << "fault " << static_cast<int>(fault) << " at operation " << operation);
        FaultyFileSystem files(initial);
        Launch first(files);
        // Armed after the launch, so operations are counted from the action itself and the writing
        // of the template is spared.
        files.arm(fault, operation);
        const SlotStore* survivor = &first.store;
        try {
            action(first.store);
        } catch (FaultyFileSystem::Stopped) {
            survivor = nullptr;
        }
        for (MemoryFileSystem& aftermath : files.aftermaths()) {
            Launch next(aftermath);
            judge(next, {fault, files.struck(), survivor});
            // Only the first aftermath matches what the running store saw. The others are states
            // after a power cut, which it cannot be compared with.
            survivor = nullptr;
        }
        return files.struck();
    }

    MemoryFileSystem initial;
};

TEST_F(FailureSweep, AnAutosaveLeavesTheOldGameOrTheNew) {
    put("save_20.Q3S", fileAt(1));
    // With a sound resume file the game to fall back on is 2. With a damaged one it is the backup,
    // 1.
    for (const auto& scenario : {std::pair{fileAt(2), 2}, {damagedFile(), 1}}) {
        put("save_18.Q3S", scenario.first);
        sweep([](SlotStore& store) { store.saveResume(gameAt(3), 1); },
              [&](Launch& next, Outcome outcome) {
                  EXPECT_THAT(timeOf(next.store.gameToLoad(kResume)),
                              AnyOf(outcome.struck ? scenario.second : 3, 3));
                  EXPECT_THAT(timeOf(next.store.find(kBackup)), AnyOf(1, scenario.second));
              });
    }
}

TEST_F(FailureSweep, AFailedBackupDoesNotStopTheAutosave) {
    put("save_18.Q3S", fileAt(2));
    sweep([](SlotStore& store) { store.saveResume(gameAt(3), 1); },
          [](Launch& next, Outcome outcome) {
              // A single fault that leaves no backup must have hit the making of it, and the
              // autosave after it has to go through all the same.
              if (outcome.fault == Fault::Once && !next.store.find(kBackup)) {
                  EXPECT_EQ(timeOf(next.store.find(kResume)), 3);
              }
          });
}

TEST_F(FailureSweep, APlayersSaveIsThereExactlyWhenItSaysSo) {
    put("save_04.Q3S", fileAt(1));
    // A stop throws before this is assigned, leaving the answer of an earlier run, so it is read
    // only when there is a survivor.
    int answer = 0;
    sweep([&](SlotStore& store) { answer = store.saveToSlot(4, gameAt(2)); },
          [&](Launch& next, Outcome outcome) {
              EXPECT_THAT(timeOf(next.store.find(4)), AnyOf(outcome.struck ? 1 : 2, 2));
              if (outcome.survivor) {
                  EXPECT_EQ(timeOf(next.store.find(4)), answer == kNone ? 1 : 2);
                  // The running store must not show a game that a restart would not find, nor the
                  // reverse.
                  EXPECT_EQ(timeOf(outcome.survivor->find(4)), timeOf(next.store.find(4)));
              }
          });
}

TEST_F(FailureSweep, NoPlanetIsMarkedWithoutItsSave) {
    sweep([](SlotStore& store) { store.savePlaneta("Mnisi", gameAt(2)); },
          [](Launch& next, Outcome outcome) {
              const bool marked = next.storage.contains("Mnisi.txt");
              EXPECT_TRUE(marked || outcome.struck);
              // The save has to be written before the marker. A fault between the two may leave a
              // save without a mark, but never a mark without its save.
              EXPECT_THAT(timeOf(next.store.find(1)), AnyOf(marked ? 2 : kNone, 2));
          });
}

TEST_F(FailureSweep, ADeleteUncoversNoOlderSaveAndFailsOpenly) {
    put("SAVE_04.Q3S", fileAt(1));
    put("save_04.Q3S", fileAt(2));
    sweep([](SlotStore& store) { store.deleteSlot(4); },
          [](Launch& next, Outcome outcome) {
              // Game 1 may never appear. Deleting save_04.Q3S first and stopping there would
              // uncover it, so the other spelling has to go first.
              EXPECT_THAT(timeOf(next.store.find(4)), AnyOf(2, kNone));
              if (outcome.survivor) {
                  EXPECT_EQ(timeOf(outcome.survivor->find(4)), timeOf(next.store.find(4)));
              }
          });
}

} // namespace
} // namespace q3
