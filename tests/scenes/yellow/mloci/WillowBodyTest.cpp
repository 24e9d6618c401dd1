/*
 * Checks two rules of the willow that depend on a frame number: how dark its shadow is, and on
 * which hinge its cap turns and how far. The shadow follows from the frame alone, while CapHinge
 * remembers its hinge between calls.
 */
#include "engine/core/Angle.h"
#include "scenes/yellow/mloci/VrbakKyvani.h"

#include <gtest/gtest.h>

namespace q3::mloci {

TEST(WillowShadow, DarkensAsTheOldWillowBendsLeftAndStaysWithinItsRange) {
    // The alpha is 1 - frame / 196, so 98 gives 0.5. The rows 195.5 and 499 both give the value of
    // 195.9, which keeps it just above zero.
    const struct {
        double frame;
        double alpha;
    } kCases[] = {
        {0, 1},  {98, 0.5}, {195, 1 - 195.0 / 196}, {195.5, 1 - 195.9 / 196}, {499, 1 - 195.9 / 196},
        {-20, 1}};
    for (const auto& [frame, alpha] : kCases)
        EXPECT_DOUBLE_EQ(shadowAlpha(frame), alpha) << frame;
}

TEST(CapHinge, ChangesHingeWithGiveAroundTheMiddle) {
    CapHinge cap;
    EXPECT_FALSE(cap.onSecondHinge());
    EXPECT_FALSE(cap.follow(364, 365).changed);
    EXPECT_FALSE(cap.onSecondHinge()) << "still above the hinge frame";
    // The new frame comes first and the one before it second, so this is a move down from 364 to
    // 359.
    const CapHinge::Pose second = cap.follow(359, 364);
    EXPECT_TRUE(second.changed);
    EXPECT_TRUE(cap.onSecondHinge());
    EXPECT_DOUBLE_EQ(second.pivotX, 17.8);
    EXPECT_DOUBLE_EQ(second.x, 7.65);
    cap.follow(360, 359);
    EXPECT_TRUE(cap.onSecondHinge()) << "back up to 360 is not past it";
    const CapHinge::Pose first = cap.follow(361, 360);
    EXPECT_TRUE(first.changed);
    EXPECT_FALSE(cap.onSecondHinge());
    // Either hinge keeps the cap's unrotated place.
    EXPECT_DOUBLE_EQ(second.pivotX - first.pivotX, second.x - first.x);
}

TEST(CapHinge, TurnsOnlyNearTheEnds) {
    // The turn shrinks evenly from 80 degrees to none at 129: frame 64 leaves about 40.3.
    const struct {
        int frame;
        double degrees;
    } kCases[] = {{0, 80}, {64, 80 * (1 - 64.0 / 129)}, {129, 0}, {365, 0}, {600, 0}, {729, -80}};
    for (const auto& [frame, turn] : kCases) {
        // A new cap for each row, so that no hinge is carried over from the row before.
        CapHinge cap;
        EXPECT_NEAR(cap.follow(frame, frame).rotation, degrees(turn), 1e-12) << frame;
    }
}

} // namespace q3::mloci
