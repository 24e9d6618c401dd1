/*
 * Asks the two constant tunes about every position from before the start to well past the end, and
 * compares the answers with sets written by hand. rightAt() collects the positions where an
 * antenna is right, and from() writes the expected set for an antenna that stays right without
 * end.
 */
#include "scenes/yellow/Melody.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace q3::yellow {

namespace {

// Lies well past the longer tune, whose last note is at 13, so that the behaviour after the end is
// covered too.
constexpr int kBeyond = 25;

/// The positions from -1 to `kBeyond` at which a pluck of `antenna` is right.
std::set<int> rightAt(const Melody& melody, int antenna) {
    std::set<int> positions;
    for (int played = -1; played <= kBeyond; ++played)
        if (melody.isRight(played, antenna))
            positions.insert(played);
    return positions;
}

// An open-ended range has to be cut at the same limit as in rightAt(), or the sets could not be
// equal. from(11, {3}) holds 3 and 11 to 25.
std::set<int> from(int first, std::initializer_list<int> others = {}) {
    std::set<int> positions(others);
    for (int played = first; played <= kBeyond; ++played)
        positions.insert(played);
    return positions;
}

struct Case {
    const Melody* melody;
    int antenna;
    std::set<int> right;
};

TEST(MelodyTest, EachAntennaIsRightExactlyWhereTheTuneWantsIt) {
    // The psycho tune as the antennae see it: each is right at these counts, and the second from eleven on.
    const std::vector<Case> cases = {
        {&kNormalMelody, 1, {0, 5}},    {&kNormalMelody, 2, {3}},
        {&kNormalMelody, 3, {1, 2}},    {&kNormalMelody, 4, {4}},
        {&kPsychoMelody, 1, {2, 6, 7}}, {&kPsychoMelody, 2, from(11, {3})},
        {&kPsychoMelody, 3, {0, 4, 5}}, {&kPsychoMelody, 4, {1, 8, 9, 10}},
    };
    for (const Case& row : cases)
        EXPECT_EQ(rightAt(*row.melody, row.antenna), row.right)
            << "antenna " << row.antenna << " of the tune of " << row.melody->length();
}

TEST(MelodyTest, NoOtherAntennaIsEverRight) {
    // The nearest numbers outside the antennae 1 to 4, and a negative one.
    for (const Melody* melody : {&kNormalMelody, &kPsychoMelody})
        for (const int antenna : {0, 5, -1})
            EXPECT_EQ(rightAt(*melody, antenna), std::set<int>{});
}

TEST(MelodyTest, OnlyTheLastRightNoteEndsTheTune) {
    EXPECT_EQ(kNormalMelody.length(), 6);
    EXPECT_EQ(kPsychoMelody.length(), 14);
    // True at 5 for the normal tune and at 13 for the psycho one, and false again at each position
    // after that.
    for (const Melody* melody : {&kNormalMelody, &kPsychoMelody})
        for (int played = -1; played <= kBeyond; ++played)
            EXPECT_EQ(melody->isLast(played), played == melody->length() - 1) << played;
}

} // namespace

} // namespace q3::yellow
