/*
 * Checks how CrabHabits decides what a crab does next, on labels from its clip and on a touch.
 * Each case builds a real KrabiCesta in a given state, hands CrabHabits a scripted list of random
 * numbers, makes one call and reads back the pose, the hotspot and the panic. What lasts between
 * calls lies in the crab, so one test can use a new CrabHabits for each label. Expected poses
 * count from 1, with kBack added for a crab facing backward.
 */
#include "scenes/spout/CrabHabits.h"

#include "PathPack.h"
#include "assets/timeline/TimelineMovie.h"
#include "scenes/spout/KrabiCesta.h"

#include <deque>

namespace q3::spout {
namespace {

constexpr int kBack = KrabiCesta::kBackwardPoses;

class CrabHabitsTest : public PathPackTest {
protected:
    // The path is long enough for the limits at both ends, and the 18 poses are 9 forward ones
    // followed by the same 9 backward.
    CrabHabitsTest() { load("Totemy", {{"Krab1", 300}}, {{"Krab1", 18}}); }

    struct Crab {
        int id = 0;
        int pathFrame = 30;
        bool backward = false;
        int shown = KrabiCesta::kWalking; ///< the forward pose that it shows
        int panika = 0;
    };

    // The crab turns before it takes its pose, because changeKrabFrame() picks the forward or
    // backward picture by the current direction. The pose also decides whether it walks.
    Ref<KrabiCesta> crab(const Crab& c) {
        auto crab = make<KrabiCesta>("Totemy/Krab1", "Krab1", c.id, 0, 0);
        crab->setSensor(*make<SensorQuad>("Krab", Rect{-20, -30, 40, 40}));
        crab->setFrame(c.pathFrame);
        if (c.backward)
            crab->turn();
        crab->changeKrabFrame(c.shown);
        crab->panika = c.panika;
        return crab;
    }

    /// Draws these numbers, in turn.
    CrabHabits habits(const CrabSite& site, std::deque<double> draws) {
        // The lambda keeps its own copy of the list and uses it up, so the case stays as written.
        // An empty list states that no number may be drawn: a draw then fails the test and gets 0.
        return CrabHabits(site, [this, draws]() mutable {
            EXPECT_FALSE(draws.empty()) << "drew more than expected";
            const double r = draws.empty() ? 0 : draws.front();
            if (!draws.empty())
                draws.pop_front();
            return r;
        });
    }
};

TEST_F(CrabHabitsTest, AStandingCrabChoosesItsNextPoseByChanceAndByWhatItShows) {
    struct Case {
        const char* what;
        CrabSite site;
        Crab crab;
        std::deque<double> draws;
        int pose; ///< the frame shown after "Stoji"
        bool hotspot = true;
        int panika = 0;
    };
    const CrabSite crater = CrabHabits::kCrater;
    const CrabSite totems = CrabHabits::kTotems;
    // Pairs of rows differ in one thing. A draw of 0.01 at the totems gives pose 3 to a ducked
    // crab and 2 to a walking one; 0.72 burrows at path frame 30 but only stands at 20. Panic
    // comes before chance, draws nothing and loses one count. Burrowing is the one outcome here
    // that switches the hotspot off.
    const std::vector<Case> cases{
        {"panic first", crater, {.panika = 3}, {}, 1, true, 2},
        {"crater, low", crater, {}, {0.1}, 3},
        {"crater, middle", crater, {}, {0.3}, 2},
        {"totems, low, ducked", totems, {.shown = 4}, {0.01}, 3},
        {"totems, low, walking", totems, {}, {0.01}, 2},
        {"totems, middle", totems, {}, {0.35}, 1},
        {"stopped ducks", crater, {.shown = 2}, {0.6}, 4},
        {"backward, stopped ducks", crater, {.backward = true, .shown = 3}, {0.6}, 4 + kBack},
        {"burrows", crater, {.shown = 3}, {0.72}, 7, false},
        {"backward always burrows", crater, {.backward = true, .shown = 3}, {0.9}, 7 + kBack, false},
        {"too near the start", crater, {.pathFrame = 20, .shown = 3}, {0.72}, 1},
        {"otherwise stands", crater, {.shown = 6}, {0.5}, 1},
    };
    for (const Case& c : cases) {
        const auto krab = crab(c.crab);
        habits(c.site, c.draws).onLabel(*krab, "Stoji");
        EXPECT_EQ(krab->krab().currentFrame(), c.pose) << c.what;
        EXPECT_EQ(krab->sensor()->enabled(), c.hotspot) << c.what;
        EXPECT_EQ(krab->panika, c.panika) << c.what;
    }
}

TEST_F(CrabHabitsTest, StepsCountThePanicDownAndEndIt) {
    struct Case {
        const char* what;
        CrabSite site;
        Crab crab;
        std::deque<double> draws;
        int pose;
    };
    // While panic remains, nothing is drawn and the place decides: a forward crab slips away at
    // frame 30 but walks on at 20. For crab 1 at the totems the far end is the start, so it slips
    // away backward, at 200 but not at 225.
    const std::vector<Case> cases{
        {"panicking forward slips away", CrabHabits::kCrater, {.panika = 5}, {}, 7},
        {"panicking backward walks on", CrabHabits::kCrater, {.backward = true, .panika = 5}, {}, 5 + kBack},
        {"panicking near the start walks on", CrabHabits::kCrater, {.pathFrame = 20, .panika = 5}, {}, 5},
        {"the reversed crab slips away backward",
         CrabHabits::kTotems,
         {.id = 1, .pathFrame = 200, .backward = true, .panika = 5},
         {},
         7 + kBack},
        {"the reversed crab walks on near the far end",
         CrabHabits::kTotems,
         {.id = 1, .pathFrame = 225, .backward = true, .panika = 5},
         {},
         5 + kBack},
        {"the panic ends with a dash", CrabHabits::kCrater, {.panika = 1}, {0.5}, 6},
        {"or not", CrabHabits::kCrater, {.panika = 0}, {0.05}, 5},
    };
    for (const Case& c : cases) {
        const auto krab = crab(c.crab);
        habits(c.site, c.draws).onLabel(*krab, "Krok");
        EXPECT_EQ(krab->krab().currentFrame(), c.pose) << c.what;
        // The count drops by one on each step even from 0, so the last case ends at -1.
        EXPECT_EQ(krab->panika, c.crab.panika - 1) << c.what;
    }
}

TEST_F(CrabHabitsTest, LabelsStopTurnAndFrightenTheCrab) {
    const auto krab = crab({.shown = 1});
    // The hotspot is switched off by hand to show which labels switch it on again: "Chuze" leaves
    // it off and "Turn" doesn't.
    krab->sensor()->setEnabled(false);
    EXPECT_TRUE(habits(CrabHabits::kCrater, {0.7}).onLabel(*krab, "Stop"));
    EXPECT_EQ(krab->krab().currentFrame(), 3);
    habits(CrabHabits::kCrater, {}).onLabel(*krab, "Chuze");
    EXPECT_TRUE(krab->isPlaying());
    EXPECT_FALSE(krab->sensor()->enabled());

    habits(CrabHabits::kCrater, {}).onLabel(*krab, "Turn");
    EXPECT_EQ(krab->direction(), -1);
    EXPECT_EQ(krab->krab().currentFrame(), 5 + kBack);
    EXPECT_TRUE(krab->sensor()->enabled());

    // The crab still faces backward from "Turn", hence the backward ducking pose. Panic and
    // hotspot are reset for each label so that each has to set them itself.
    for (const char* label : {"Jump", "Hide"}) {
        krab->panika = 0;
        krab->sensor()->setEnabled(false);
        habits(CrabHabits::kCrater, {}).onLabel(*krab, label);
        EXPECT_EQ(krab->krab().currentFrame(), 4 + kBack) << label;
        EXPECT_EQ(krab->panika, CrabHabits::kPanic) << label;
        EXPECT_TRUE(krab->sensor()->enabled()) << label;
    }
    // A label that isn't one of the crab's own is reported as not handled.
    EXPECT_FALSE(habits(CrabHabits::kCrater, {}).onLabel(*krab, "sndMlask"));
}

TEST_F(CrabHabitsTest, ATouchedCrabHidesUnlessItIsNearItsStart) {
    struct Case {
        CrabSite site;
        Crab crab;
        std::deque<double> draws;
        int pose; ///< 0 for a shrug
    };
    // The limit is exact: 15 is too near and 16 is far enough. Crab 1 at the totems is measured
    // from the far end, so 224 hides and 225 doesn't, while crab 0 hides at 225. The draw picks
    // between poses 8 and 9, and a shrug draws nothing.
    const std::vector<Case> cases{
        {CrabHabits::kCrater, {.pathFrame = 16}, {0.2}, 8},
        {CrabHabits::kCrater, {.pathFrame = 16, .backward = true}, {0.8}, 9 + kBack},
        {CrabHabits::kCrater, {.pathFrame = 15}, {}, 0},
        {CrabHabits::kTotems, {.id = 1, .pathFrame = 224}, {0.2}, 8},
        {CrabHabits::kTotems, {.id = 1, .pathFrame = 225}, {}, 0},
        {CrabHabits::kTotems, {.id = 0, .pathFrame = 225}, {0.2}, 8},
    };
    for (const Case& c : cases) {
        const auto krab = crab(c.crab);
        const int before = krab->krab().currentFrame();
        const bool hid = habits(c.site, c.draws).touch(*krab);
        EXPECT_EQ(hid, c.pose != 0) << c.crab.pathFrame;
        // A shrug must leave the crab as it was, so the pose from before the touch is the expected
        // one.
        EXPECT_EQ(krab->krab().currentFrame(), hid ? c.pose : before) << c.crab.pathFrame;
        EXPECT_EQ(krab->sensor()->enabled(), !hid) << c.crab.pathFrame;
    }
}

} // namespace
} // namespace q3::spout
