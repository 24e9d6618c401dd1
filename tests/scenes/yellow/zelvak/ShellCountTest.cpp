/*
 * Checks the count of popped buttons on a shell. Two totals are kept, one of all the buttons and
 * one of those in the code, and pop() tells whether the button just popped completes the code
 * alone or the full set. unpop() and reset() take the totals back down, which must neither fire a
 * combination later nor leave a wrong count.
 */
#include "scenes/yellow/zelvak/ShellCount.h"

#include <gtest/gtest.h>

namespace q3::zelvak {

namespace {

constexpr unsigned kOthers = ShellCount::kButtons - ShellCount::kCodeButtons;

/// Pops that many code buttons and then that many others; the result of the last pop.
Combination press(ShellCount& count, unsigned code, unsigned others) {
    // Overwritten by each pop, so a combination passed on the way is lost: twelve code buttons and
    // one more return None, not Code.
    Combination last = Combination::None;
    for (unsigned i = 0; i < code; ++i)
        last = count.pop(true);
    for (unsigned i = 0; i < others; ++i)
        last = count.pop(false);
    return last;
}

} // namespace

// Exactly the code or exactly everything counts. With all twelve code buttons down, a single other
// one already spoils the code until the full set is reached.
TEST(ShellCount, CompletesACombinationOnlyWithTheLastButtonThatGoesDown) {
    struct Case {
        const char* what;
        unsigned code;
        unsigned others;
        Combination expected;
    };
    const Case cases[] = {
        {"the code alone", 12, 0, Combination::Code},
        {"one code button short", 11, 0, Combination::None},
        {"the code and one more", 12, 1, Combination::None},
        {"every button, code ones first", 12, kOthers, Combination::Full},
        {"one button short of all", 12, kOthers - 1, Combination::None},
        {"no code button at all", 0, kOthers, Combination::None},
    };
    for (const Case& c : cases) {
        ShellCount count;
        EXPECT_EQ(press(count, c.code, c.others), c.expected) << c.what;
    }
}

TEST(ShellCount, TheCodeCompletedWithOthersFirstStillCounts) {
    ShellCount count;
    press(count, 0, 1);
    count.unpop(false);
    EXPECT_EQ(press(count, 12, 0), Combination::Code);
}

// After the extra button springs back exactly the code is down, yet nothing has fired, because the
// result comes from pop(). Taking a code button from 12 to 11 and back to 12 brings it.
TEST(ShellCount, AnExtraButtonSpringingBackDoesNotFireTheCode) {
    ShellCount count;
    EXPECT_EQ(press(count, 12, 1), Combination::None);
    count.unpop(false);
    EXPECT_EQ(count.popped(), 12U);
    EXPECT_EQ(count.poppedCode(), 12U);
    // It fires at the next pop that leaves exactly the code down.
    count.unpop(true);
    EXPECT_EQ(count.pop(true), Combination::Code);
}

// 11 - 1 + 1 is 11 again, one short of the code.
TEST(ShellCount, ACodeButtonSpringingBackBreaksTheCode) {
    ShellCount count;
    press(count, 11, 0);
    count.unpop(true);
    EXPECT_EQ(count.pop(true), Combination::None);
    EXPECT_EQ(count.poppedCode(), 11U);
}

// The counts are unsigned. Without a floor at zero, the unpop after the reset would wrap around,
// and the next twelve pops would end at 11 instead of completing the code.
TEST(ShellCount, AResetStartsCountingAfreshAndNeverGoesBelowNought) {
    ShellCount count;
    press(count, 12, 0);
    count.reset();
    count.unpop(true);
    EXPECT_EQ(count.popped(), 0U);
    EXPECT_EQ(count.poppedCode(), 0U);
    EXPECT_EQ(press(count, 12, 0), Combination::Code);
}

} // namespace q3::zelvak
