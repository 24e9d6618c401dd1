/*
 * Deals the cards 200 times from one seeded generator and checks the kinds, the tilt and that
 * names stay uncovered.
 */
#include "scenes/home/houbar/cards/Deal.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace q3::houbar {

namespace {

// A card, about its middle, and the strip at its top that bears its name.
constexpr Rect kCard{-67.5, -102.5, 135, 205};
// Set in by 8 from either side and 5 from the top: 67.5 - 59.5 and 102.5 - 97.5.
constexpr Rect kName{-59.5, -97.5, 119, 26};

// Turns the part about the card's middle first and moves it afterwards; the other order would
// swing the card about the table's origin.
Rect onTable(const Dealt& card, const Rect& part) {
    const Matrix turned = Matrix::rotation(card.rotation);
    return Matrix::translation(card.place.x, card.place.y).apply(turned.apply(part));
}

} // namespace

TEST(Deal, NoCardCoversTheNameOfOneDealtBeforeIt) {
    Random random(3);
    for (int round = 0; round < 200; ++round) {
        const auto dealt = dealCards(random);
        std::array<bool, kKinds> seen{};
        for (const Dealt& card : dealt) {
            seen.at(card.kind) = true;
            EXPECT_LE(std::abs(card.rotation), kMostTilt);
        }
        EXPECT_TRUE(std::ranges::all_of(seen, std::identity{})) << "every card once";

        // Later cards lie on top, so each is held only against those dealt before it.
        for (std::size_t below = 0; below < dealt.size(); ++below)
            for (std::size_t above = below + 1; above < dealt.size(); ++above)
                ASSERT_TRUE(onTable(dealt[above], kCard).intersected(onTable(dealt[below], kName)).empty())
                    << dealt[above].kind << " over the name of " << dealt[below].kind;
    }
}

} // namespace q3::houbar
