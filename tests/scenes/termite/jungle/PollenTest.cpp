#include "scenes/termite/jungle/Pollen.h"

#include <gtest/gtest.h>

namespace q3::jungle {

namespace {

/// Sips at the flower as its clip does, long then short, until a load is made; gives that load.
Pollen::Load sipUntilLoaded(Pollen& pollen, int flower) {
    for (int round = 0; round < 10; ++round) {
        pollen.sip();
        if (const Pollen::Load load = pollen.lick(flower); load != Pollen::Load::Partial)
            return load;
    }
    return Pollen::Load::Partial;
}

} // namespace

TEST(Pollen, AFirstLoadAtOneFlowerAndAFullOneAtTheOtherPollinateIt) {
    Pollen pollen;
    EXPECT_EQ(sipUntilLoaded(pollen, 1), Pollen::Load::First);
    EXPECT_EQ(pollen.tenths(), 6);
    EXPECT_EQ(pollen.source(), 1);
    EXPECT_FALSE(pollen.pollinates(2));

    EXPECT_EQ(sipUntilLoaded(pollen, 2), Pollen::Load::Full);
    EXPECT_TRUE(pollen.full());
    // Counted in whole tenths, the sum is exact: no load falls between the comparisons.
    EXPECT_EQ(pollen.tenths(), 12);
    EXPECT_TRUE(pollen.pollinates(2));
    EXPECT_FALSE(pollen.pollinates(1));
}

TEST(Pollen, AFullLoadFromOneFlowerAloneGoesHomeWithoutPollinating) {
    Pollen pollen;
    sipUntilLoaded(pollen, 2);
    EXPECT_EQ(sipUntilLoaded(pollen, 2), Pollen::Load::Full);
    EXPECT_FALSE(pollen.pollinates(2));
}

TEST(Pollen, LongSipsStopAtAFullLoadAndHomeEmptiesItAndItsSource) {
    Pollen pollen;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(pollen.sip());
    EXPECT_FALSE(pollen.sip());
    EXPECT_EQ(pollen.tenths(), 10);
    EXPECT_DOUBLE_EQ(pollen.alpha(), 1);

    pollen.empty();
    EXPECT_EQ(pollen.tenths(), 0);
    EXPECT_EQ(pollen.source(), 0);
    // A first load after the way home counts as a first load again.
    EXPECT_EQ(sipUntilLoaded(pollen, 1), Pollen::Load::First);
}

} // namespace q3::jungle
