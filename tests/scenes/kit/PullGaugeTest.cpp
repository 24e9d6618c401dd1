/*
 * Feeds single pointer moves to a gauge and compares the reading with what its rule allows. Three
 * rules are covered: one that completes on any step its way, one that needs a length along its
 * way, and one that measures straight distance with some slack. A gauge is pressed first, since
 * lengths are measured from that point.
 */
#include "scenes/kit/PullGauge.h"

#include <gtest/gtest.h>

namespace q3 {
namespace {

constexpr PullRule kLever{.way = Way::Down};
constexpr PullRule kRope{.way = Way::Up, .length = 150};
constexpr PullRule kHead{.way = Way::Up, .length = 200, .measure = Measure::Straight, .slack = 10};

TEST(PullGauge, ReadsEachMoveByItsRule) {
    using enum PullReading::Kind;
    const struct {
        const char* what;
        PullRule rule;
        Point from;
        Point to;
        PullReading reading;
    } cases[] = {
        {"a lever: any step down pulls", kLever, {0, -50}, {0, -49}, {Complete}},
        {"a lever: a step up or sideways does not", kLever, {0, 50}, {9, 49}, {Nothing}},
        {"a lever: nor one that only goes sideways", kLever, {0, 0}, {30, 0}, {Nothing}},
        {"a rope: its share of the way", kRope, {0, 0}, {40, -75}, {Progress, 0.5}},
        {"a rope: just its length is not enough", kRope, {0, 0}, {0, -150}, {Progress, 1}},
        {"a rope: more completes it", kRope, {0, 0}, {0, -150.5}, {Complete, 1}},
        {"a rope: down counts as nothing pulled", kRope, {0, 0}, {0, 80}, {Progress, 0}},
        {"a head: the whole distance counts", kHead, {0, 0}, {150, -200}, {Complete, 1}},
        {"a head: short of it", kHead, {0, 0}, {60, -80}, {Progress, 0.5}},
        {"a head: within the slack any way", kHead, {0, 0}, {6, 8}, {Progress, 0.05}},
        {"a head: beyond it, not up strays", kHead, {0, 0}, {300, 0}, {Stray}},
        {"a head: also far enough to complete", kHead, {0, 0}, {0, 250}, {Stray}},
    };
    for (const auto& [what, rule, from, to, reading] : cases) {
        PullGauge gauge(rule);
        // Each case is pressed at the origin, whatever its from is. The lever compares from with
        // to, so -50 to -49 pulls even above the press; the others measure to against the press,
        // so (60, -80) is 100 of 200, or 0.5.
        gauge.press({0, 0});
        EXPECT_EQ(gauge.read(from, to), reading) << what;
    }
}

TEST(PullGauge, PressedAgainItMeasuresFromThereAndTheWayGiven) {
    PullGauge gauge(kRope);
    // The way given here replaces the rule's Up: 150 down from -200 reads as a full share, and one
    // more completes it.
    gauge.press({0, -200}, Way::Down);
    EXPECT_EQ(gauge.read({0, -200}, {0, -50}), (PullReading{PullReading::Progress, 1}));
    EXPECT_EQ(gauge.read({0, -50}, {0, -49}).kind, PullReading::Complete);
}

} // namespace
} // namespace q3
