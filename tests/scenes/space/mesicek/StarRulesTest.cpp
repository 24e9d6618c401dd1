/*
 * Checks the star puzzle in two halves: StarRules, which holds dark and white cells on arms, and
 * the turning of those arms by a finger. Cells move between arms by eat() followed by spit(), and
 * a cell pushed off an arm goes through flyOff(), which picks the target, and then land(). The
 * random deals use fixed seeds, so a failure repeats exactly.
 */
#include "scenes/space/mesicek/star/StarRules.h"

#include "engine/core/Angle.h"
#include "engine/core/Random.h"
#include "scenes/space/mesicek/star/Turn.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace q3::mesicek {

namespace {

void move(StarRules& rules, int from, int to) {
    rules.eat(from);
    rules.spit(to);
}

/// Each arm hands its three cells to the next and takes them back, which whitens them all.
void whitenAll(StarRules& rules) {
    // An arm goes from 3 cells to 0 and back while its neighbour goes from 3 to 6 and back, so the
    // counts end as they began. The modulo pairs the last arm with arm 0.
    for (int arm = 0; arm < StarRules::kArms; ++arm) {
        const int next = (arm + 1) % StarRules::kArms;
        for (int i = 0; i < 3; ++i)
            move(rules, arm, next);
        for (int i = 0; i < 3; ++i)
            move(rules, next, arm);
    }
}

} // namespace

TEST(StarRules, EveryArmStartsWithThreeCellsOfWhichOneOrTwoAreDark) {
    Random random(1);
    for (int deal = 0; deal < 100; ++deal) {
        const StarRules rules(random);
        for (int arm = 0; arm < StarRules::kArms; ++arm) {
            const auto dark = std::ranges::count(rules.arm(arm), Cell::Dark);
            ASSERT_EQ(rules.count(arm), 3);
            ASSERT_TRUE(dark == 1 || dark == 2);
        }
    }
}

TEST(StarRules, ItIsSolvedOnlyWithThreeWhiteCellsOnEveryArm) {
    Random random(2);
    StarRules rules(random);
    // Every arm is dealt at least one dark cell, so a fresh deal can't be solved already.
    EXPECT_FALSE(rules.solved());
    whitenAll(rules);
    EXPECT_TRUE(rules.solved());
    // From here the counts alone spoil the solution: arm 0 is down to 2, and after the spit arm 1
    // holds 4.
    rules.eat(0);
    EXPECT_FALSE(rules.solved());
    rules.spit(1);
    EXPECT_FALSE(rules.solved());
}

TEST(StarRules, ACellPushedOffComesBackDarkToAnArmWithRoom) {
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        Random random(seed);
        StarRules rules(random);
        whitenAll(rules);
        // These moves leave arm 0 with no cells, arm 1 with 5 and arm 2 with 4. The cell leaves
        // arm 1, and arm 2 at 4 must not be chosen either, which leaves arms 0, 3 and 4.
        move(rules, 0, 2);
        move(rules, 0, 1);
        move(rules, 0, 1);
        const int target = rules.flyOff(1, random);
        ASSERT_TRUE(target != 1 && target != 2);
        rules.land(target);
        EXPECT_EQ(rules.count(1), 4);
        // All cells were white before the flight, so a dark one at the back can only be the one
        // that landed.
        EXPECT_EQ(rules.arm(target).back(), Cell::Dark);
    }
}

TEST(StarTurn, TheArmsRestAtTheNearestNotch) {
    const struct {
        double released;
        int arm;
        double rest;
    } cases[] = {{35, 0, 0},    {-35, 0, 0},   {40, 4, 72},     {-100, 1, -72},
                 {109, 3, 144}, {180, 3, 144}, {-109, 2, -144}, {-180, 2, -144}};
    // Notches lie 72 degrees apart, so the border is at 36: 35 falls back to 0 and 40 goes on to
    // 72. A positive turn counts the arms downwards, from 0 to 4 to 3. At 180 the notches 144 and
    // -144 are equally near, and the sign of the released angle decides.
    for (const auto& [released, arm, rest] : cases) {
        const Notch notch = nearestNotch(degrees(released));
        EXPECT_EQ(notch.arm, arm) << released;
        EXPECT_NEAR(notch.rotation, degrees(rest), 1e-9) << released;
    }
}

TEST(StarTurn, TheArmsFollowAFingerAcrossTheWrapAtALimitedPace) {
    const auto finger = [](double angle) { return Point{std::cos(angle), std::sin(angle)}; };
    Turn turn(0, finger(2), 0);
    for (int i = 1; i <= 30; ++i)
        turn.follow(finger(2 + 0.1 * i));
    // The finger has gone 3 radians, from 2 to 5, before the first step, which is held to 0.07.
    // Read as a plain angle, 5 would come back as about -1.28 and send the arms the wrong way
    // round.
    double turned = turn.step();
    EXPECT_DOUBLE_EQ(turned, 0.07);
    for (int frame = 0; frame < 300; ++frame)
        turned += turn.step();
    EXPECT_NEAR(turned, 3, 1e-3);
}

} // namespace q3::mesicek
