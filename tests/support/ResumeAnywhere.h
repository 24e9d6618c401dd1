#pragma once

#include "drive/Player.h"
#include "engine/Engine.h"
#include "game/core/Global.h"
#include "game/saves/SaveSlots.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

// Whether a game can be taken up again wherever it was left. A world's play-through runs under a
// `SaveCollector`, and each save that it collected goes to `checkResume`.
namespace q3 {

struct CollectedSave {
    int slot;
    SaveGame game;
    Bytes file;
    std::int64_t frame;
};

/// Keeps every autosave of a run, and saves by hand at a steady beat in between, whatever is going on.
class SaveCollector {
public:
    SaveCollector(Player& player, int framesBetweenSaves) : mStorage(player.game().storage()) {
        engine().clockFrame.connect(mScope, [this, framesBetweenSaves] {
            keepIfNew(SlotStore::kResumeSlot, mLastAutosave);
            if (engine().frame() % framesBetweenSaves == 0 &&
                global().saveSlots().saveToSlot(kOwnSlot) == kOwnSlot)
                keepIfNew(kOwnSlot, mLastOwnSave);
        });
    }

    [[nodiscard]] const std::vector<CollectedSave>& saves() const { return mSaves; }

    static std::string fileName(int slot) { return fmt::format("save_{:02}.Q3S", slot); }

private:
    static constexpr int kOwnSlot = 1;

    /// The time played tells saves apart without comparing them whole at every frame.
    void keepIfNew(int slot, std::optional<double>& lastTime) {
        const SaveGame* game = global().saveSlots().store().find(slot);
        if (game && std::exchange(lastTime, game->gameTime) != game->gameTime)
            mSaves.push_back({slot, *game, mStorage.read(fileName(slot)), engine().frame()});
    }

    StorageFolder& mStorage;
    std::vector<CollectedSave> mSaves;
    std::optional<double> mLastAutosave;
    std::optional<double> mLastOwnSave;
    Scope mScope;
};

/// Loads the save in a fresh application as a player would, who must find his items and regain control.
/// `then` plays on from there. A scene where the player may act through something else than the gnome
/// while he is hidden says what control is there (`inControl`).
inline void checkResume(const CollectedSave& save, const std::function<void(Player&)>& then,
                        const std::function<bool(Player&)>& inControl = {}) {
    constexpr double kLongestCutScene = 120;
    SCOPED_TRACE(fmt::format("slot {} in {} at frame {}", save.slot, save.game.level, save.frame));
    Player player;
    player.game().storage().replace(SaveCollector::fileName(save.slot), save.file);
    player.restart();
    const auto resume = [&] {
        save.slot == SlotStore::kResumeSlot ? player.resume() : player.loadFrom(save.slot);
        for (const std::string& item : save.game.items)
            EXPECT_TRUE(player.hasItem(item)) << item;
        player.waitUntil(
            "the player is in control",
            [&] { return player.hasControlOrNoGnome() || (inControl && inControl(player)); },
            kLongestCutScene);
        then(player);
    };
    EXPECT_NO_THROW(resume());
    EXPECT_EQ(player.game().errors(), std::vector<std::string>{});
    EXPECT_EQ(player.game().fallbacks(), std::vector<std::string>{});
}

/// The levels that a road saved in.
inline std::set<std::string> levelsOf(const std::vector<CollectedSave>& saves) {
    std::set<std::string> levels;
    for (const CollectedSave& save : saves)
        levels.insert(save.game.level);
    return levels;
}

/// Resumes one share of a road's saves, every `shards`-th from `shard`, so that several tests can run side by
/// side. From the first save of each visit to a level, and with QUENLITH_FINISH_EVERY_SAVE set from every
/// save, `finish` plays the road on to its end.
inline void resumeShare(const std::vector<CollectedSave>& saves, int shard, int shards,
                        const std::function<void(Player&)>& finish,
                        const std::function<bool(Player&)>& inControl = {}) {
    const bool finishEvery = std::getenv("QUENLITH_FINISH_EVERY_SAVE") != nullptr;
    for (std::size_t i = shard; i < saves.size(); i += shards) {
        const bool firstOfAVisit = i == 0 || saves[i - 1].game.level != saves[i].game.level;
        checkResume(
            saves[i],
            [&](Player& player) {
                if (firstOfAVisit || finishEvery)
                    finish(player);
            },
            inControl);
    }
    fmt::print("{} saves in all\n", saves.size());
}

} // namespace q3
