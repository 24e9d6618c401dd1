/*
 * Pins down how bubbles burst, look, drift and find a slot. For a pair of sizes and colours
 * burstRow() gives a row, or nothing when the two grow together, and pieces() turns the row into
 * new bubbles whose units() must add up to those of the pair. drift() moves a list of bodies in
 * place by one frame, and slotForPiece() picks an index from a list of slot states.
 */
#include "scenes/spout/sopouchy/BubbleRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace q3::sopouchy::bubbles {

namespace {

struct Units {
    int blue = 0;
    int other = 0;
};

// Sums the mass by colour, so that a unit that changed colour can be told from one that was lost.
Units unitsOf(std::span<const Piece> made) {
    Units total;
    for (const Piece& piece : made)
        (piece.blue ? total.blue : total.other) += units(piece.size);
    return total;
}

} // namespace

// Every pair that does not grow together has a row, and its pieces hold the pair's mass.
TEST(BubbleRules, EveryBurstKeepsTheMass) {
    // The bigger size starts at the smaller one because burstRow() takes the smaller bubble first.
    // That leaves 10 size pairs in 4 colourings, of which 8 grow and 32 burst.
    for (int small = 1; small <= 4; ++small)
        for (int big = small; big <= 4; ++big)
            for (const bool smallBlue : {false, true})
                for (const bool bigBlue : {false, true}) {
                    const std::optional<int> row = burstRow(small, smallBlue, big, bigBlue);
                    if (small == big && smallBlue == bigBlue) {
                        EXPECT_FALSE(row) << "a pair that grows";
                        continue;
                    }
                    ASSERT_TRUE(row) << small << " on " << big;
                    const Units after = unitsOf(pieces(*row));
                    EXPECT_EQ(after.blue + after.other, units(small) + units(big)) << "row " << *row;
                }
}

TEST(BubbleRules, SomeBurstsMoveMassBetweenTheColours) {
    struct Case {
        int small;
        bool smallBlue;
        int big;
        bool bigBlue;
        int row;
        Units after;
        std::size_t pieces;
    };
    // Units double with size: 1, 2, 4, 8. A size 1 on a blue size 3 brings 4 blue units and 1
    // other and leaves 5 blue, while two of size 4 go from 8 and 8 to 9 and 7, whichever of them
    // is blue.
    for (const Case c : {Case{1, false, 3, true, 5, {5, 0}, 3}, Case{4, true, 4, false, 25, {9, 7}, 13},
                         Case{4, false, 4, true, 25, {9, 7}, 13}, Case{2, true, 3, false, 9, {1, 5}, 4},
                         Case{3, false, 4, true, 21, {4, 8}, 5}, Case{1, true, 1, false, 0, {1, 1}, 2}}) {
        ASSERT_EQ(burstRow(c.small, c.smallBlue, c.big, c.bigBlue), c.row);
        const Units after = unitsOf(pieces(c.row));
        EXPECT_EQ(after.blue, c.after.blue) << "row " << c.row;
        EXPECT_EQ(after.other, c.after.other) << "row " << c.row;
        EXPECT_EQ(pieces(c.row).size(), c.pieces) << "row " << c.row;
    }
}

TEST(BubbleRules, FramesFollowSizeAndColour) {
    EXPECT_EQ(idleFrame(1, false), 1);
    EXPECT_EQ(idleFrame(4, true), 21);
    EXPECT_EQ(idleFrame(kArchSize, true), 23);
    EXPECT_EQ(burstFrame(3, false), 13);
    EXPECT_EQ(burstFrame(1, true), 25);
    EXPECT_EQ(releasedFrame(true), 29);
    EXPECT_TRUE(isBlue(15));
    EXPECT_FALSE(isBlue(14));
}

// Pieces made on one point spread apart, pulled back towards the spirit; a held bubble neither moves nor
// pushes.
TEST(BubbleRules, PiecesOnOnePointDriftApart) {
    // With all three on one point there is no direction from one to another to push along, so
    // drift() has to part them anyway.
    std::vector<Body> bodies(3, Body{.at = {40, 0}, .visible = true, .free = true});
    bodies[2].free = false;
    bodies[2].dragged = true;
    for (int frame = 0; frame < 60; ++frame)
        drift(bodies, 1.0 / 60);
    const double apart = std::hypot(bodies[0].at.x - bodies[1].at.x, bodies[0].at.y - bodies[1].at.y);
    EXPECT_GT(apart, 20);
    EXPECT_EQ(bodies[2].at.x, 40);
    for (const Body& body : bodies)
        EXPECT_LE(std::abs(body.velocity.x), 6);
}

TEST(BubbleRules, AHiddenBubbleTakesNoPart) {
    std::vector<Body> bodies{{.at = {100, 0}, .visible = true, .free = true},
                             {.at = {101, 0}, .visible = false, .free = true}};
    // The visible bubble also drifts by itself; exact equality then shows that the hidden one,
    // only 1 away, does not push it.
    std::vector<Body> alone{bodies[0]};
    drift(bodies, 1.0 / 60);
    drift(alone, 1.0 / 60);
    EXPECT_EQ(bodies[0].at.x, alone[0].at.x);
    EXPECT_EQ(bodies[1].at.x, 101);
}

// A burst reuses a hidden bubble first, then an empty slot, and with every slot showing a bubble it asks for
// a new slot rather than losing the piece.
TEST(BubbleRules, APieceAlwaysFindsASlot) {
    constexpr SlotUse kShown{true, true, false};
    constexpr SlotUse kHidden{true, false, false};
    constexpr SlotUse kEmpty{};
    std::vector<SlotUse> slots(17, kShown);
    // An index equal to the number of slots asks for a new one.
    EXPECT_EQ(slotForPiece(slots), 17U);
    slots[3] = kEmpty;
    slots[12] = kEmpty;
    // Of the two empty slots the one with the higher index is taken, yet the hidden bubble at 5
    // goes before both.
    EXPECT_EQ(slotForPiece(slots), 12U);
    slots[5] = kHidden;
    EXPECT_EQ(slotForPiece(slots), 5U);
    slots[5].dragged = true;
    EXPECT_EQ(slotForPiece(slots), 12U) << "a bubble still held is not reused";
}

} // namespace q3::sopouchy::bubbles
