/*
 * Checks the rules that steer an egg through the chute: where a drop enters, how the flaps move,
 * where the egg comes out, and which egg is drawn next. Each rule is a function of its arguments
 * alone, so the tests need no scene.
 */
#include "scenes/termite/skluzavka/Chute.h"

#include <gtest/gtest.h>

#include <set>

namespace q3::skluzavka {

TEST(ChuteMouth, TheColumnAndTheTurningFlapPickTheStart) {
    struct Case {
        Point drop;
        int klapka3;
        std::optional<std::string_view> start;
    };
    // A border belongs to the column on its right: 941.9 is still A, 942 is B. The flap's effect
    // depends on the column, as position 3 gives BE but CF.
    const Case cases[] = {
        {{900, 450}, 1, "A"},
        {{941.9, 450}, 6, "A"},
        {{942, 450}, 3, "BE"},
        {{942, 450}, 5, "BE"},
        {{1000, 450}, 2, "BF"},
        {{1000, 450}, 6, "BF"},
        {{1039, 400}, 1, "BF"},
        {{1040, 450}, 4, "CE"},
        {{1100, 450}, 3, "CF"},
        {{1165, 549}, 5, "CF"},
        // Its borders refuse the egg.
        {{805, 450}, 1, {}},
        {{1166, 450}, 1, {}},
        {{900, 380}, 1, {}},
        {{900, 550}, 1, {}},
    };
    for (const Case& row : cases)
        EXPECT_EQ(startLabel(row.drop, row.klapka3), row.start)
            << row.drop.x << ", " << row.drop.y << " at " << row.klapka3;
}

TEST(ChuteFlaps, FlipAndTurnThroughTheirPositions) {
    EXPECT_EQ(flipped(1), 2);
    EXPECT_EQ(flipped(2), 1);
    int position = 3;
    for (int turn = 0; turn < kTurningPositions; ++turn)
        position = turned(position);
    EXPECT_EQ(position, 3);
    // Position 6 wraps to 1, which is why a full round of turns leads back to 3.
    EXPECT_EQ(turned(6), 1);
    // Positions lie 15 frames apart, 15 * (6 - 1) = 75, except that the first is frame 1, not 0.
    EXPECT_EQ(flapFrame(1), 1);
    EXPECT_EQ(flapFrame(2), 15);
    EXPECT_EQ(flapFrame(6), 75);
}

TEST(ChuteEnd, TheFirstUnbrokenStemPicksTheTermite) {
    // The index of the first false decides, and stems after it do not matter.
    EXPECT_EQ(endFor({false, false, false}), kSecondTermite);
    EXPECT_EQ(endFor({true, false, false}), kThirdTermite);
    EXPECT_EQ(endFor({true, true, false}), kFirstTermite);
    EXPECT_EQ(endFor({true, true, true}), kChamber);
}

TEST(ChuteEggs, ADrawNeverRepeatsTheLastAndReachesEveryOther) {
    for (const int count : {2, 4, 5}) {
        std::set<int> drawn;
        for (int step = 0; step < 100; ++step) {
            const int egg = drawOther(count, 1, step / 100.0);
            EXPECT_NE(egg, 1);
            EXPECT_GE(egg, 0);
            EXPECT_LT(egg, count);
            drawn.insert(egg);
        }
        // With count 5 and last egg 1, the hundred draws must yield exactly 0, 2, 3 and 4.
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(count - 1));
    }
    // With one egg, or none, there is nothing else to draw, and the draw still ends.
    EXPECT_EQ(drawOther(1, 0, 0.7), 0);
    EXPECT_EQ(drawOther(0, 0, 0.7), 0);
}

} // namespace q3::skluzavka
