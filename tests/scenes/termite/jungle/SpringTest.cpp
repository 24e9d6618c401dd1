/*
 * Checks how a touch becomes a target frame of the swing, and how the spring then carries the
 * frame there step by step.
 */
#include "scenes/termite/jungle/Spring.h"

#include <gtest/gtest.h>

namespace q3::jungle {

namespace {

constexpr Point kRoot{435.45, 721};

} // namespace

TEST(Spring, ATouchRoundTheRootAimsAtItsPlaceInTheSwing) {
    struct Case {
        Point touch;
        double target;
    };
    // Screen y grows downwards, so +100 is below the root. From right through below to left the
    // target falls from 400 through 200 to about 0.
    const Case cases[] = {
        {{kRoot.x + 100, kRoot.y}, 400},       // right
        {{kRoot.x, kRoot.y + 100}, 200},       // below
        {{kRoot.x - 100, kRoot.y}, -0.2},      // left
        {{kRoot.x + 100, kRoot.y - 50}, 400},  // above on the right: the right end
        {{kRoot.x - 100, kRoot.y - 50}, -0.2}, // above on the left: the left end
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.touch.x << ", " << row.touch.y);
        EXPECT_NEAR(Spring::targetFor(row.touch, kRoot), row.target, 0.5);
    }
}

TEST(Spring, ItOvershootsAndSettlesOnItsTargetWithinTheSwing) {
    Spring spring;
    double frame = 1;
    spring.pull(Spring::kHanging, 0.965, 5);
    double lowest = frame;
    double highest = frame;
    for (int step = 0; step < 6 * 60; ++step) {
        frame = spring.step(frame);
        lowest = std::min(lowest, frame);
        highest = std::max(highest, frame);
    }
    // The spring must pass its target yet stay within 0 to 400; after 360 steps it may still be up
    // to 10 frames off.
    EXPECT_GT(highest, Spring::kHanging);
    EXPECT_LE(highest, 400);
    EXPECT_GE(lowest, 0);
    EXPECT_NEAR(frame, Spring::kHanging, 10);
}

} // namespace q3::jungle
