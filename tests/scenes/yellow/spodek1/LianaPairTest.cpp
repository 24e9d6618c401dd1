/*
 * Checks two lianas that balance each other. Their loads choose a target and a gain, step() moves
 * the state toward that target or settle() puts it there at once, and the two heights are read
 * from the state. The last test covers how the load of a single liana is counted.
 */
#include "scenes/yellow/spodek1/LianaPair.h"

#include <gtest/gtest.h>

namespace q3::spodek1 {
namespace {

LianaPair firstAndFourth() {
    return LianaPair({0, -292}, {0, 292}, kFirstLow);
}

// The gain depends on the difference alone: 0.1 for none, 0.2 for one and 0.4 for two, whichever
// side is heavier.
TEST(LianaPair, TheHeavierLianaSinksWithAGainThatGrowsWithTheDifference) {
    const struct {
        int first;
        int partner;
        double target;
        double gain;
    } cases[] = {
        {0, 0, kLevel, 0.1},    {1, 1, kLevel, 0.1},     {2, 0, kFirstLow, 0.4},
        {1, 0, kFirstLow, 0.2}, {0, 1, kFirstHigh, 0.2}, {0, 2, kFirstHigh, 0.4},
    };
    for (const auto& [first, partner, target, gain] : cases) {
        LianaPair pair = firstAndFourth();
        pair.recount(first, partner);
        EXPECT_EQ(pair.target(), target) << first << " against " << partner;
        EXPECT_DOUBLE_EQ(pair.gain(), gain) << first << " against " << partner;
    }
}

// The pair starts at kFirstLow, so 1 against 0 changes nothing and recount() returns false. 2
// against 2 after 1 against 1 keeps kLevel and is silent too.
TEST(LianaPair, OnlyANewTargetCreaks) {
    LianaPair pair = firstAndFourth();
    EXPECT_FALSE(pair.recount(1, 0));
    EXPECT_TRUE(pair.recount(1, 1));
    EXPECT_FALSE(pair.recount(2, 2));
    EXPECT_DOUBLE_EQ(pair.gain(), 0.1);
}

TEST(LianaPair, SettlingStandsAtTheTargetAtOnceAndKeepsTheGain) {
    LianaPair pair = firstAndFourth();
    pair.settle(0, 1);
    EXPECT_EQ(pair.state(), kFirstHigh);
    EXPECT_EQ(pair.target(), kFirstHigh);
    EXPECT_DOUBLE_EQ(pair.gain(), 0.2);
    EXPECT_DOUBLE_EQ(pair.firstHeight(pair.state()), -292);
    EXPECT_DOUBLE_EQ(pair.partnerHeight(pair.state()), 292);
    EXPECT_DOUBLE_EQ(pair.firstHeight(kLevel), -146);
}

// The bounds are strict: over ten seconds of frames the state must still rise a little in each one
// and never quite arrive.
TEST(LianaPair, TheSpringApproachesItsTargetFromBelowWithoutOvershooting) {
    LianaPair pair = firstAndFourth();
    pair.recount(0, 1);
    double last = pair.state();
    for (int frame = 0; frame < 600; ++frame) {
        pair.step(1.0 / 60);
        ASSERT_GT(pair.state(), last);
        ASSERT_LT(pair.state(), kFirstHigh);
        last = pair.state();
    }
    EXPECT_NEAR(pair.state(), kFirstHigh, 0.01);
}

// A bat's place is numbered one above its liana: place 4 is liana 3. Two bats on one liana weigh
// one together, so gnome 6 with both bats at 7 loads liana 6 with 2, not 3.
TEST(LianaLoad, TheGnomeAndAnyNumberOfBigBatsWeighOneEach) {
    const struct {
        int liana;
        int gnome;
        int bat1;
        int bat2;
        int load;
    } cases[] = {
        {3, 0, 4, 3, 1}, // the new game's bat 1 hangs on liana 3
        {2, 0, 4, 3, 1}, {1, 0, 4, 3, 0}, {6, 6, 7, 7, 2},
        {6, 6, 0, 1, 1}, {1, 1, 2, 2, 2}, {4, -1, -1, 5, 1},
    };
    for (const auto& [liana, gnome, bat1, bat2, load] : cases)
        EXPECT_EQ(lianaLoad(liana, gnome, bat1, bat2), load) << "liana " << liana;
}

} // namespace
} // namespace q3::spodek1
