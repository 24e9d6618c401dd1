/*
 * Rocks a totem about its foot with a finger until it tips over to the left. grab() starts a hold,
 * drag() turns the finger's offset from the foot into a pull that may widen the opposite limit,
 * and step() moves the angle on by one frame and reports creaks, turned swings and the fall. A
 * hold ends with release(), with the finger back at the foot or with the fall.
 */
#include "scenes/spout/sopouchy/TotemSwing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace q3::sopouchy {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kReach = 250;

/// The finger at angle `a` from upright, positive to the right.
TotemSwing::Release dragTo(TotemSwing& swing, double a) {
    // Up is negative y, hence the minus sign. kReach keeps the finger far enough out that a drag
    // does not count as back at the foot.
    return swing.drag(kReach * std::sin(a), -kReach * std::cos(a));
}

struct Limits {
    double left;
    double right;
};

} // namespace

// Each pull into the band beside a limit widens the other one, but only alternately; a pull past a limit
// only clamps.
TEST(TotemSwing, TheReachWidensOnlyForPullsToAlternateSides) {
    struct Case {
        const char* what;
        std::vector<double> angles;
        Limits after;
    };
    // Both limits start 0.1 from upright. A pull to 0.05 lies in the right band and moves the left
    // limit by 0.095 to -0.195; only then is -0.15 within reach, and it moves the right limit by
    // 0.08 to 0.18.
    const std::vector<Case> cases{
        {"a pull to the right widens the left", {0.05}, {-0.195, 0.1}},
        {"two pulls to the same side widen once", {0.05, 0.06}, {-0.195, 0.1}},
        {"then one to the left widens the right", {0.05, -0.15}, {-0.195, 0.18}},
        {"beyond a limit only clamps", {0.3}, {-0.1, 0.1}},
        {"short of the band nothing widens", {0.02, -0.05}, {-0.1, 0.1}},
    };
    for (const Case& c : cases) {
        TotemSwing swing(0);
        swing.grab();
        for (const double a : c.angles)
            dragTo(swing, a);
        EXPECT_NEAR(swing.leftLimit(), c.after.left, 1e-9) << c.what;
        EXPECT_NEAR(swing.rightLimit(), c.after.right, 1e-9) << c.what;
    }
}

TEST(TotemSwing, TheRightLimitStopsAtItsCapAndTheLeftPassesTheLyingAngleAtItsSixthWidening) {
    TotemSwing swing(0);
    swing.grab();
    for (int pull = 0; pull < 10; ++pull) {
        // Taking a fraction of the current limit keeps the pull inside the band while the limits
        // move outwards.
        dragTo(swing, 0.65 * swing.rightLimit());
        if (pull == 4) {
            EXPECT_GT(swing.leftLimit(), TotemSwing::kFallen);
        } else if (pull == 5) {
            EXPECT_LT(swing.leftLimit(), TotemSwing::kFallen);
        }
        dragTo(swing, 0.8 * swing.leftLimit());
    }
    EXPECT_NEAR(swing.rightLimit(), 0.58, 1e-9);
}

TEST(TotemSwing, ItNeverCreaksBeforeTheFirstDragMove) {
    TotemSwing swing(0);
    swing.setTarget(-0.04);
    for (int frame = 0; frame < 600; ++frame)
        EXPECT_FALSE(swing.step(kFrame).swingTurned);
    swing.grab();
    dragTo(swing, 0.08);
    bool creaked = false;
    // step() stands to the left of the || so that it still runs in each frame after a creak has
    // been heard.
    for (int frame = 0; frame < 120; ++frame)
        creaked = swing.step(kFrame).creak.has_value() || creaked;
    EXPECT_TRUE(creaked);
}

// Once the left limit lies past the lying angle, a pull beyond it brings the totem down on the first frame
// that reaches the angle, and it lies exactly there.
TEST(TotemSwing, ItFallsOnTheFirstFrameAtTheLyingAngle) {
    TotemSwing swing(0);
    swing.grab();
    while (swing.leftLimit() > TotemSwing::kFallen) {
        dragTo(swing, 0.65 * swing.rightLimit());
        dragTo(swing, 0.8 * swing.leftLimit());
    }
    dragTo(swing, -1.2);
    int frames = 0;
    TotemSwing::Step step;
    // Each step before the fall has to stay above the lying angle, and the frame count fails the
    // test if the totem does not come down.
    while (!(step = swing.step(kFrame)).fell) {
        ASSERT_GT(step.angle, TotemSwing::kFallen);
        ASSERT_LT(++frames, 6000);
    }
    EXPECT_EQ(swing.angle(), TotemSwing::kFallen);
    EXPECT_FALSE(swing.held());
}

TEST(TotemSwing, TheFingerBackAtTheFootEndsTheHold) {
    TotemSwing swing(0);
    swing.grab();
    EXPECT_EQ(swing.drag(10, -20), TotemSwing::Release::BackAtFoot);
    EXPECT_FALSE(swing.held());
    EXPECT_FALSE(swing.release()) << "the hold is over already";
}

TEST(TotemSwing, AThrowCarriesOnNoFurtherThanTheLimit) {
    TotemSwing swing(0);
    swing.grab();
    dragTo(swing, 0.1);
    // The totem needs a few frames to gather speed towards the finger, or there would be nothing
    // to throw.
    for (int frame = 0; frame < 5; ++frame)
        swing.step(kFrame);
    ASSERT_GT(swing.velocity(), 0);
    EXPECT_TRUE(swing.release());
    EXPECT_LE(swing.target(), swing.rightLimit());
}

TEST(TotemSwing, CreaksGrowWithTheSwing) {
    struct Case {
        double angle;
        const char* sound;
    };
    // Upright itself counts as the right side, so an angle of 0 takes the weakest sound ending in
    // P.
    for (const Case c : {Case{-0.5, "Sopouchy/TotemVikl03L"}, Case{-0.2, "Sopouchy/TotemVikl02L"},
                         Case{-0.01, "Sopouchy/TotemVikl01L"}, Case{0, "Sopouchy/TotemVikl01P"},
                         Case{0.2, "Sopouchy/TotemVikl02P"}, Case{0.4, "Sopouchy/TotemVikl03P"}})
        EXPECT_EQ(TotemSwing::creakAt(c.angle).sound, c.sound) << c.angle;
}

} // namespace q3::sopouchy
