#include "assets/Assets.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/display/DisplayObject.h"
#include "game/core/sound/AtmoLoops.h"
#include "game/core/sound/Music.h"
#include "probe/AllocationCounter.h"
#include "support/GameTest.h"
#include "support/Visits.h"

#include <set>

namespace q3 {

namespace {

constexpr int kSceneChanges = 200;

/// What the game holds while it has no scene.
struct Holdings {
    int objects;
    std::size_t jobs;
    std::size_t timers;
    int gpuResources;
    std::size_t channels;
    std::size_t heapBytes;
};

class Growth : public GameTest {
protected:
    /// Each level once, long enough for its clips and effects to start.
    int goRound() {
        std::set<std::string_view> seen;
        for (const Visit& visit : visits()) {
            if (seen.insert(visit.level).second) {
                player.goTo(visit.level, visit.tag);
                player.wait(2);
            }
        }
        return static_cast<int>(seen.size());
    }

    /// The gnome's mirror image takes a second copy of a sheet when chance first has him use that sheet
    /// beside water, and the pool keeps it. That may fall into any round, so the copies are made beforehand.
    static void copyEachSheet() {
        for (const char* sheet : {"Skritek", "Skritek2", "Fletna", "FletnaZare"})
            for (const auto& copy : {assets().getTextureAnim(sheet), assets().getTextureAnim(sheet)})
                copy->dispose();
    }

    Holdings settle() {
        global().unloadScene();
        global().music().stopMusic();
        global().atmoLoops().stopAllAtmoLoop();
        player.wait(60);
        const Holdings held{DisplayObject::liveCount(),         engine().scheduler().size(),
                            engine().timers().size(),           engine().platform().gpu.stats().resources,
                            engine().mixer().playingChannels(), heapBytesInUse()};
        global().loadScene("Vesmir");
        player.waitForLevel("Vesmir");
        return held;
    }
};

} // namespace

TEST_F(Growth, TwoHundredSceneChangesLeaveNothingBehind) {
    copyEachSheet();
    goRound();
    const Holdings first = settle();
    for (int changes = 0; changes < kSceneChanges;)
        changes += goRound();
    const Holdings last = settle();

    EXPECT_EQ(last.objects, first.objects);
    EXPECT_EQ(last.jobs, first.jobs);
    EXPECT_EQ(last.timers, first.timers);
    EXPECT_EQ(last.gpuResources, first.gpuResources);
    EXPECT_EQ(last.channels, first.channels);
    EXPECT_LE(last.heapBytes, first.heapBytes + first.heapBytes / 20);
    fmt::print("{} objects, {} GPU resources; heap {} kB, then {} kB\n", last.objects, last.gpuResources,
               first.heapBytes / 1000, last.heapBytes / 1000);
}

} // namespace q3
